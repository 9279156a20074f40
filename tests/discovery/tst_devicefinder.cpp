// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers.h"
#include "demoserverprocess.h"
#include "fakedevices.h"

#include <contract/core/devicefinder.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace orrin;
using namespace orrin::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

/*! Everything stays on the loopback network: questions go to addresses named, none by multicast. */
class tst_DeviceFinder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void search_findsTheDemoServer();
    void demoServer_opensNoPort_whenDiscoveryIsTurnedOff();
    void device_isReportedOnce_howeverOftenItAnswers();
    void device_isReportedOnce_whenItsIdentityChanges();
    void questions_areRepeated_withNewIds();
    void answer_isIgnored_whenItAnswersNoQuestion();
    void garbage_isIgnored_andTheDeviceBesideItFound();
    void search_endsAfterItsTime_withoutAnswers();
    void search_endsAtOnce_withoutANetwork();
    void stop_endsTheSearch_withoutASignal();
    void start_beginsAnew_whileASearchRuns();
    void finder_canBeStoppedStartedAndDeleted_whileItReports();
    void flood_isBounded();
    void flood_ofManySenders_isBounded();
    void probeAddresses_areIgnored_whenTheyAreNone();

private:
    static std::unique_ptr<DeviceFinder> finderFor(const QStringList &addresses)
    {
        auto finder = std::make_unique<DeviceFinder>();
        finder->setMulticastEnabled(false);
        finder->setProbeAddresses(addresses);
        return finder;
    }

    static FoundDevice deviceAt(const QSignalSpy &found, qsizetype index)
    {
        return found.at(index).constFirst().value<FoundDevice>();
    }
};

void tst_DeviceFinder::search_findsTheDemoServer()
{
    DemoServerProcess server;
    QVERIFY2(server.start(), qPrintable(server.errorText()));
    QVERIFY(server.discoveryPort() != 0);
    const auto finder = finderFor({u"127.0.0.1:%1"_s.arg(server.discoveryPort())});
    QSignalSpy found(finder.get(), &DeviceFinder::found);
    QSignalSpy finished(finder.get(), &DeviceFinder::finished);
    finder->start(1500ms);
    QVERIFY(finder->isSearching());
    QVERIFY(finished.wait(10s));
    QVERIFY(!finder->isSearching());
    QCOMPARE(finder->error(), DeviceFinder::Error::NoError);

    QCOMPARE(found.size(), 2);
    QHash<QString, FoundDevice> devices;
    for (qsizetype index = 0; index < found.size(); ++index)
        devices.insert(deviceAt(found, index).name, deviceAt(found, index));
    for (const DemoServerProcess::Recorder &recorder : server.recorders()) {
        const FoundDevice device = devices.value(recorder.name);
        QCOMPARE(device.address, u"127.0.0.1:%1"_s.arg(recorder.port));
        QCOMPARE(device.hardware, u"Demo Recorder"_s);
        QVERIFY(device.scopes.contains(u"onvif://www.onvif.org/name/"_s + recorder.name));
        QCOMPARE(device.uuid.size(), 36);
    }
    QVERIFY(devices.value(u"North"_s).uuid != devices.value(u"South"_s).uuid);

    // A recorder that is off the network answers no more.
    QCOMPARE(server.command(u"listener stop North"_s), u"ok"_s);
    found.clear();
    finder->start(500ms);
    QVERIFY(finished.wait(10s));
    QCOMPARE(found.size(), 1);
    QCOMPARE(deviceAt(found, 0).name, u"South"_s);
}

void tst_DeviceFinder::demoServer_opensNoPort_whenDiscoveryIsTurnedOff()
{
    DemoServerProcess server;
    QVERIFY2(server.start({u"--no-discovery"_s}), qPrintable(server.errorText()));
    QCOMPARE(server.discoveryPort(), 0);
}

void tst_DeviceFinder::device_isReportedOnce_howeverOftenItAnswers()
{
    FakeDevices devices([](const QByteArray &id) { return QList<QByteArray>(5, answerOf(id, {})); });
    QVERIFY(devices.isOpen());
    const auto finder = finderFor({devices.address()});
    QSignalSpy found(finder.get(), &DeviceFinder::found);
    QSignalSpy finished(finder.get(), &DeviceFinder::finished);
    finder->start(600ms);
    QVERIFY(finished.wait(10s));
    QVERIFY(devices.questions() >= 4);
    QCOMPARE(found.size(), 1);
    QCOMPARE(deviceAt(found, 0),
             (FoundDevice{u"Gate"_s, u"127.0.0.1:8080"_s, u"C-1"_s,
                          {u"onvif://www.onvif.org/name/Gate"_s, u"onvif://www.onvif.org/hardware/C-1"_s},
                          u"5f5a69c2-e0ae-504f-829b-000000000001"_s}));

    // The next search knows nothing of this one.
    finder->start(300ms);
    QVERIFY(finished.wait(10s));
    QCOMPARE(found.size(), 2);
}

void tst_DeviceFinder::device_isReportedOnce_whenItsIdentityChanges()
{
    int answers = 0;
    FakeDevices devices([&answers](const QByteArray &id) {
        AnsweringDevice device;
        device.uuid = u"uuid:%1"_s.arg(++answers);
        return QList<QByteArray>{answerOf(id, device)};
    });
    const auto finder = finderFor({devices.address()});
    QSignalSpy found(finder.get(), &DeviceFinder::found);
    QSignalSpy finished(finder.get(), &DeviceFinder::finished);
    finder->start(600ms);
    QVERIFY(finished.wait(10s));
    QVERIFY(answers >= 4);
    QCOMPARE(found.size(), 1);
}

void tst_DeviceFinder::questions_areRepeated_withNewIds()
{
    QSet<QByteArray> ids;
    FakeDevices devices([&ids](const QByteArray &id) {
        ids.insert(id);
        return QList<QByteArray>();
    });
    const auto finder = finderFor({devices.address()});
    QSignalSpy finished(finder.get(), &DeviceFinder::finished);
    finder->start(2500ms);
    QVERIFY(finished.wait(10s));
    // Four rounds of two questions each, and no more.
    QCOMPARE(devices.questions(), 8);
    QCOMPARE(ids.size(), 8);
}

void tst_DeviceFinder::answer_isIgnored_whenItAnswersNoQuestion()
{
    FakeDevices devices([](const QByteArray &) {
        return QList<QByteArray>{answerOf("urn:uuid:00000000-0000-0000-0000-000000000000", {}), answerOf({}, {})};
    });
    const auto finder = finderFor({devices.address()});
    QSignalSpy found(finder.get(), &DeviceFinder::found);
    QSignalSpy finished(finder.get(), &DeviceFinder::finished);
    finder->start(500ms);
    QVERIFY(finished.wait(10s));
    QVERIFY(devices.questions() > 0);
    QCOMPARE(found.size(), 0);
}

void tst_DeviceFinder::garbage_isIgnored_andTheDeviceBesideItFound()
{
    FakeDevices devices([](const QByteArray &id) {
        AnsweringDevice nowhere;
        nowhere.uuid = u"uuid:nowhere"_s;
        nowhere.addresses = u"https://0.0.0.0/ http://user:word@127.0.0.1/ gopher://127.0.0.1/"_s;
        const QByteArray good = answerOf(id, {});
        QByteArray large = good;
        large.replace("Gate", QByteArray(40000, 'G'));
        QByteArray typed = good;
        typed.replace("?><", "?><!DOCTYPE x [<!ENTITY a \"b\">]><");
        return QList<QByteArray>{QByteArray(),      QByteArray("\0\xff\x80", 3), good.first(good.size() - 3), large, typed,
                                 answerWith(id, {}), answerOf(id, nowhere),       good};
    });
    const auto finder = finderFor({devices.address()});
    QSignalSpy found(finder.get(), &DeviceFinder::found);
    QSignalSpy finished(finder.get(), &DeviceFinder::finished);
    finder->start(500ms);
    QVERIFY(finished.wait(10s));
    QCOMPARE(found.size(), 1);
    QCOMPARE(deviceAt(found, 0).name, u"Gate"_s);
}

void tst_DeviceFinder::search_endsAfterItsTime_withoutAnswers()
{
    FakeDevices devices([](const QByteArray &) { return QList<QByteArray>(); });
    const auto finder = finderFor({devices.address()});
    QSignalSpy finished(finder.get(), &DeviceFinder::finished);
    QElapsedTimer time;
    time.start();
    // Shorter than the shortest search.
    finder->start(1ms);
    QVERIFY(finished.wait(10s));
    QVERIFY2(time.elapsed() >= 90, qPrintable(QString::number(time.elapsed())));
    QVERIFY(!finder->isSearching());
    QCOMPARE(finder->error(), DeviceFinder::Error::NoError);
    QTest::qWait(50);
    QCOMPARE(finished.size(), 1);
}

void tst_DeviceFinder::search_endsAtOnce_withoutANetwork()
{
    const auto finder = finderFor({});
    QSignalSpy finished(finder.get(), &DeviceFinder::finished);
    QElapsedTimer time;
    time.start();
    finder->start(60s);
    QCOMPARE(finished.size(), 0);
    QVERIFY(finished.wait(10s));
    QVERIFY(time.elapsed() < 30000);
    QCOMPARE(finder->error(), DeviceFinder::Error::NoNetwork);
    QVERIFY(!finder->isSearching());

    // The next search may do better.
    FakeDevices devices([](const QByteArray &id) { return QList<QByteArray>{answerOf(id, {})}; });
    finder->setProbeAddresses({devices.address()});
    finder->start(200ms);
    QCOMPARE(finder->error(), DeviceFinder::Error::NoError);
    QVERIFY(finished.wait(10s));
    QCOMPARE(finder->error(), DeviceFinder::Error::NoError);
}

void tst_DeviceFinder::stop_endsTheSearch_withoutASignal()
{
    FakeDevices devices([](const QByteArray &id) { return QList<QByteArray>{answerOf(id, {})}; });
    const auto finder = finderFor({devices.address()});
    QSignalSpy found(finder.get(), &DeviceFinder::found);
    QSignalSpy finished(finder.get(), &DeviceFinder::finished);
    finder->start(200ms);
    finder->stop();
    QVERIFY(!finder->isSearching());
    finder->stop();
    // The questions were sent, and their answers find nobody.
    QTRY_VERIFY(devices.questions() > 0);
    QTest::qWait(300);
    QCOMPARE(found.size(), 0);
    QCOMPARE(finished.size(), 0);
}

void tst_DeviceFinder::start_beginsAnew_whileASearchRuns()
{
    FakeDevices devices([](const QByteArray &id) { return QList<QByteArray>{answerOf(id, {})}; });
    const auto finder = finderFor({devices.address()});
    QSignalSpy found(finder.get(), &DeviceFinder::found);
    QSignalSpy finished(finder.get(), &DeviceFinder::finished);
    finder->start(60s);
    QVERIFY(found.wait(10s));
    finder->start(300ms);
    QVERIFY(finished.wait(10s));
    QCOMPARE(found.size(), 2);
    QTest::qWait(50);
    QCOMPARE(finished.size(), 1);
}

void tst_DeviceFinder::finder_canBeStoppedStartedAndDeleted_whileItReports()
{
    FakeDevices devices([](const QByteArray &id) {
        QByteArray matches;
        for (int number = 1; number <= 10; ++number) {
            AnsweringDevice device;
            device.uuid = u"uuid:%1"_s.arg(number);
            device.addresses = u"http://127.0.0.1:%1/"_s.arg(8000 + number);
            matches += device.match();
        }
        return QList<QByteArray>{answerWith(id, matches)};
    });
    QPointer<DeviceFinder> finder = finderFor({devices.address()}).release();
    QSignalSpy found(finder, &DeviceFinder::found);
    int reported = 0;
    connect(finder, &DeviceFinder::found, this, [&finder, &reported] {
        ++reported;
        if (reported == 1)
            finder->start(60s);
        else if (reported == 2)
            finder->stop();
        else
            delete finder;
    });
    finder->start(60s);
    QTRY_COMPARE(reported, 2);
    QVERIFY(!finder->isSearching());
    finder->start(60s);
    QTRY_VERIFY(!finder);
    QCOMPARE(reported, 3);
}

void tst_DeviceFinder::flood_isBounded()
{
    constexpr int Answers = 10000;
    int sent = 0;
    FakeDevices devices([&sent](const QByteArray &id) {
        QList<QByteArray> answers;
        for (int number = 0; number < Answers / 8; ++number) {
            ++sent;
            AnsweringDevice device;
            device.uuid = u"uuid:%1"_s.arg(sent);
            device.addresses = u"http://10.%1.%2.1/"_s.arg(QString::number(sent / 250), QString::number(sent % 250));
            answers.append(answerOf(id, device));
        }
        return answers;
    });
    const auto finder = finderFor({devices.address()});
    QSignalSpy found(finder.get(), &DeviceFinder::found);
    QSignalSpy finished(finder.get(), &DeviceFinder::finished);
    // The event loop goes on meanwhile.
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(10ms);
    finder->start(3s);
    QVERIFY(finished.wait(30s));
    QCOMPARE(sent, Answers);
    QCOMPARE(found.size(), DeviceFinder::SenderDeviceLimit);
    QVERIFY2(ticks > 50, qPrintable(QString::number(ticks)));
}

void tst_DeviceFinder::flood_ofManySenders_isBounded()
{
    int sent = 0;
    FakeDevices devices([&sent](const QByteArray &id) {
        QList<QByteArray> answers;
        for (int answer = 0; answer < 30; ++answer) {
            QByteArray matches;
            for (int number = 0; number < 5; ++number) {
                ++sent;
                AnsweringDevice device;
                device.uuid = u"uuid:%1"_s.arg(sent);
                device.addresses = u"http://10.%1.%2.1/"_s.arg(QString::number(sent / 250), QString::number(sent % 250));
                matches += device.match();
            }
            answers.append(answerWith(id, matches));
        }
        return answers;
    });
    for (int host = 11; host <= 16; ++host)
        QVERIFY(devices.answerFrom(u"127.0.0.%1"_s.arg(host)));
    const auto finder = finderFor({devices.address()});
    QSignalSpy found(finder.get(), &DeviceFinder::found);
    QSignalSpy finished(finder.get(), &DeviceFinder::finished);
    finder->start(3s);
    QVERIFY(finished.wait(30s));
    QCOMPARE(sent, 8 * 150);
    QCOMPARE(found.size(), DeviceFinder::DeviceLimit);
}

void tst_DeviceFinder::probeAddresses_areIgnored_whenTheyAreNone()
{
    FakeDevices devices([](const QByteArray &id) { return QList<QByteArray>{answerOf(id, {})}; });
    const auto finder = finderFor({u""_s, u"gate.example"_s, u"::1"_s, u"239.255.255.250"_s, u"127.0.0.1/8"_s, devices.address()});
    QSignalSpy found(finder.get(), &DeviceFinder::found);
    QSignalSpy finished(finder.get(), &DeviceFinder::finished);
    finder->start(200ms);
    QVERIFY(finished.wait(10s));
    QCOMPARE(found.size(), 1);

    finder->setProbeAddresses(QStringList(100, devices.address()));
    QCOMPARE(finder->probeAddresses().size(), DeviceFinder::ProbeAddressLimit);
}

QTEST_GUILESS_MAIN(tst_DeviceFinder)
#include "tst_devicefinder.moc"
