#include "../support/CatalogueFiles.h"
#include "../support/ClockStack.h"
#include "../support/DataTable.h"
#include "../support/RecordingPreferences.h"
#include "agenda/Calendars.h"
#include "calendar/CalendarFeeds.h"
#include "catalogue/CityDatabase.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray calendar(const QString& events, const QString& name = {})
{
    QString text = u"BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//test//EN\n"_s;
    if (!name.isEmpty()) text += u"X-WR-CALNAME:%1\n"_s.arg(name);
    return (text + events + u"END:VCALENDAR\n"_s).toUtf8();
}

QString vevent(const QString& uid, const QString& title, const QString& start, const QString& extra = {})
{
    return u"BEGIN:VEVENT\nUID:%1\nSUMMARY:%2\nDTSTART:%3\nDURATION:PT30M\n%4END:VEVENT\n"_s.arg(uid, title, start,
                                                                                                 extra);
}

// JSON written with single quotes, to read in a table.
QByteArray json(const char* text)
{
    return QByteArray(text).replace('\'', '"');
}

QStringList titles(const QList<Occurrence>& occurrences)
{
    QStringList out;
    for (const Occurrence& o : occurrences)
        out.append(o.title);
    return out;
}

} // namespace

class TestCalendars : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_store = RecordingPreferences();
        m_database = std::make_unique<CityDatabase>(m_dir.filePath(u"none.json"_s));
        // 2026-01-15 12:00 UTC
        m_stack = std::make_unique<ClockStack>(m_store, *m_database,
                                               QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC), QTimeZone::utc());
        QFile::remove(listPath());
    }

    // The list's file is read as hostile: what does not read is left out,
    // a file of another kind is never overwritten.
    void listReadsOnlyWhatFits_data()
    {
        addColumns<QByteArray, QStringList>({"file", "ids"});
        const QByteArray head = json("{'format': 'horavia-calendars', 'version': 1, 'sources': [");
        QTest::newRow("a file and a subscription")
            << head + json("{'id': 'file-1', 'kind': 'file', 'address': '/home/me/a.ics', 'enabled': true},\n"
                           "                        {'id': 'subscription-1', 'kind': 'subscription', 'address': "
                           "'https://example.org/c.ics'}]}")
            << QStringList{"file-1", "subscription-1"};
        QTest::newRow("a relative path, plain http elsewhere, an unknown kind, a repeated id")
            << head + json("{'id': 'file-1', 'kind': 'file', 'address': 'a.ics'},\n"
                           "                        {'id': 'subscription-1', 'kind': 'subscription', 'address': "
                           "'http://example.org/c.ics'},\n"
                           "                        {'id': 'x-1', 'kind': 'exchange', 'address': '/a'},\n"
                           "                        {'id': 'file-2', 'kind': 'file', 'address': '/b.ics', 'colour': "
                           "'red'},\n"
                           "                        {'id': 'file-3', 'kind': 'file', 'address': '/c.ics'},\n"
                           "                        {'id': 'file-3', 'kind': 'file', 'address': '/d.ics'}]}")
            << QStringList{"file-3"};
        QTest::newRow("plain http to this machine")
            << head + json("{'id': 's-1', 'kind': 'subscription', 'address': 'http://127.0.0.1:8080/c.ics'}]}")
            << QStringList{"s-1"};
        QTest::newRow("another version") << QByteArray(
                                                json("{'format': 'horavia-calendars', 'version': 2, 'sources': []}"))
                                         << QStringList{};
        QTest::newRow("not JSON") << QByteArray("\x00\xff{") << QStringList{};
    }

    void listReadsOnlyWhatFits()
    {
        const auto [file, ids] = fetchRow<QByteArray, QStringList>({"file", "ids"});
        writeFile(listPath(), file);
        CalendarList list(listPath());
        QStringList found;
        for (const CalendarSource& source : list.sources())
            found.append(source.id);
        QCOMPARE(found, ids);
        // A change is written only over a file this version wrote.
        list.setShowsAllDay(true);
        QCOMPARE(readFile(listPath()) == file, !file.contains(json("'version': 1")));
    }

    void addingChecksTheAddress_data()
    {
        // stored, when empty: refused
        addColumns<int, QString, QString>({"kind", "address", "stored"});
        const auto row = [](const char* name, const char* address, const char* stored,
                            CalendarSource::Kind kind = CalendarSource::Kind::subscription) {
            QTest::newRow(name) << int(kind) << QString::fromLatin1(address) << QString::fromLatin1(stored);
        };
        row("webcal is fetched as https", "webcal://example.org/cal.ics", "https://example.org/cal.ics");
        row("https", "https://example.org/cal.ics", "https://example.org/cal.ics");
        row("a password in the address", "https://me:secret@example.org/c.ics", "");
        row("ftp", "ftp://example.org/c.ics", "");
        row("http elsewhere", "http://example.org/c.ics", "");
        row("http on loopback", "http://127.0.0.1:9/c.ics", "http://127.0.0.1:9/c.ics");
        row("a relative file", "cal.ics", "", CalendarSource::Kind::file);
    }

    void addingChecksTheAddress()
    {
        const auto [kind, address, stored] = fetchRow<int, QString, QString>({"kind", "address", "stored"});
        CalendarList list(listPath());
        const QString id = list.add({.kind = CalendarSource::Kind(kind), .address = address});
        QCOMPARE(id.isEmpty(), stored.isEmpty());
        if (!stored.isEmpty()) {
            QCOMPARE(list.sources().first().address, stored);
            QVERIFY(list.add({.kind = CalendarSource::Kind(kind), .address = address}).isEmpty()); // once
            QCOMPARE(CalendarList(listPath()).sources(), list.sources());                          // read back
        }
    }

    // A file's events in the agenda, the next one from now; a change to the
    // file shows at once, without waiting for a poll.
    void aFileIsReadAndFollowed()
    {
        const QString path = m_dir.filePath(u"work.ics"_s);
        writeFile(path, calendar(vevent(u"1"_s, u"Standup"_s, u"20260115T130000Z"_s) +
                                     vevent(u"2"_s, u"Review"_s, u"20260116T090000Z"_s) +
                                     vevent(u"3"_s, u"Earlier"_s, u"20260115T080000Z"_s),
                                 u"Work"_s));
        CalendarList list(listPath());
        Calendars calendars(list, m_stack->time, [] { return &feeds(); });
        calendars.load();
        QVERIFY(calendars.agenda().isEmpty()); // nothing is read until a source is on
        const QString id = list.add({.kind = CalendarSource::Kind::file, .address = path});
        QCOMPARE(titles(calendars.agenda().all()), (QStringList{"Earlier", "Standup", "Review"}));
        QCOMPARE(calendars.nextEvent()->title, u"Standup"_s);
        QCOMPARE(calendars.nameOf(list.sources().first()), u"Work"_s);
        QCOMPARE(calendars.agenda().all().first().calendar, id);

        // Where Next Event goes from here is the agenda view's test and the calendar runs'.

        // Rewritten in place: the file's own watch sees it.
        QSignalSpy changed(&calendars.agenda(), &Agenda::changed);
        writeFile(path, calendar(vevent(u"1"_s, u"Standup moved"_s, u"20260115T140000Z"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 1000);
        QCOMPARE(titles(calendars.agenda().all()), QStringList{"Standup moved"});

        // Replaced through a rename, as editors save: the folder's watch sees it.
        const QString temporary = m_dir.filePath(u"work.ics.tmp"_s);
        writeFile(temporary, calendar(vevent(u"1"_s, u"Renamed in"_s, u"20260115T150000Z"_s)));
        changed.clear();
        QVERIFY(::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0);
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 1000);
        QCOMPARE(titles(calendars.agenda().all()), QStringList{"Renamed in"});

        // Switched off: gone.
        list.setEnabled(id, false);
        QVERIFY(calendars.agenda().isEmpty());
    }

    // A folder of one event per file: a file added shows, one deleted goes.
    void aFolderIsReadAndFollowed()
    {
        QDir(m_dir.path()).mkdir(u"vdir"_s);
        const QString folder = m_dir.filePath(u"vdir"_s);
        writeFile(folder + u"/a.ics"_s, calendar(vevent(u"a"_s, u"First"_s, u"20260115T130000Z"_s)));
        writeFile(folder + u"/displayname"_s, "Personal\n");
        writeFile(folder + u"/notes.txt"_s, "not a calendar");
        CalendarList list(listPath());
        Calendars calendars(list, m_stack->time, [] { return &feeds(); });
        calendars.load();
        list.add({.kind = CalendarSource::Kind::folder, .address = folder});
        QCOMPARE(titles(calendars.agenda().all()), QStringList{"First"});
        QCOMPARE(calendars.nameOf(list.sources().first()), u"Personal"_s);
        writeFile(folder + u"/b.ics"_s, calendar(vevent(u"b"_s, u"Second"_s, u"20260115T140000Z"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(titles(calendars.agenda().all()), (QStringList{"First", "Second"}), 1000);
        QFile::remove(folder + u"/a.ics"_s);
        QTRY_COMPARE_WITH_TIMEOUT(titles(calendars.agenda().all()), QStringList{"Second"}, 1000);
    }

    // What the panel asks: the next event, all-day ones only when wanted,
    // and the rest of the day.
    void nextAndRestOfDay()
    {
        Agenda agenda;
        const auto at = [](int day, int hour) { return QDateTime(QDate(2026, 1, day), QTime(hour, 0), Qt::UTC); };
        const Occurrence holiday{.title = u"Holiday"_s,
                                 .start = at(15, 0),
                                 .end = at(16, 0),
                                 .allDay = true,
                                 .firstDay = QDate(2026, 1, 15),
                                 .lastDay = QDate(2026, 1, 15)};
        const Occurrence running{.title = u"Running"_s, .start = at(15, 11), .end = at(15, 13)};
        const Occurrence later{.title = u"Later"_s, .start = at(15, 16), .end = at(15, 17)};
        const Occurrence tomorrow{.title = u"Tomorrow"_s, .start = at(16, 9), .end = at(16, 10)};
        agenda.setOccurrences(u"s"_s, {tomorrow, later, running, holiday});
        QCOMPARE(agenda.next(at(15, 12))->title, u"Later"_s);
        QCOMPARE(agenda.next(at(15, 17))->title, u"Tomorrow"_s);
        QCOMPARE(agenda.next(at(15, 0), true)->title, u"Holiday"_s);
        QVERIFY(!agenda.next(at(17, 0)));
        QCOMPARE(titles(agenda.restOfDay(at(15, 12), QTimeZone::utc())), (QStringList{"Holiday", "Running", "Later"}));
        // Seen from Tokyo at 1:00 on the 16th: the 16th's 9:00 UTC is 18:00 there, the same day,
        // and the holiday was the day before.
        QCOMPARE(titles(agenda.restOfDay(at(15, 16), QTimeZone("Asia/Tokyo"))), (QStringList{"Later", "Tomorrow"}));
    }

private:
    static const CalendarFeeds& feeds()
    {
        static const CalendarFeeds instance;
        return instance;
    }
    QString listPath() const { return m_dir.filePath(u"calendars.json"_s); }

    QTemporaryDir m_dir;
    RecordingPreferences m_store;
    std::unique_ptr<CityDatabase> m_database;
    std::unique_ptr<ClockStack> m_stack;
};

QTEST_GUILESS_MAIN(TestCalendars)
#include "TestCalendars.moc"
