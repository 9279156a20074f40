// SPDX-License-Identifier: GPL-3.0-or-later
#include "tilemeasure.h"

#include "threadtimes.h"

#include <module/orrinsdkqml.h>
#include <support/qmlsettings.h>
#include <video/qmlvideodisplay.h>
#include <video/qmlvideoprovider.h>

#include <contract/core/abstractstreamprocessor.h>
#include <contract/core/connectionmanager.h>
#include <contract/core/displayoutput.h>
#include <contract/core/orrinsdk.h>
#include <contract/gui/display.h>

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

// Referenced so that the library of the viewer's pages is linked.
extern void qml_register_types_OrrinViewer();
[[maybe_unused]] static void (*const volatile registrar)() = &qml_register_types_OrrinViewer;

namespace {

constexpr int WarmUpMs = 2000;
constexpr int Rounds = 5;
constexpr int LargeWidth = 1280;
constexpr int WaitMs = 30000;

const QByteArray gridSource = R"(
import QtQuick
import orrinsdkqml
Item {
    id: root
    property int count: 0
    property alias size: tiles.size
    readonly property alias cameras: cameras.count
    readonly property int columns: Math.ceil(Math.sqrt(Math.max(1, count)))
    QtObject { id: toolbars; property int preset }
    ChannelModel { id: channels }
    SortFilterProxyModel {
        id: cameras
        Component.onCompleted: {
            addAndFilter("isCamera", "true", true);
            addAndFilter("isEnabled", "true", true);
            model = channels;
        }
    }
    VideoOutputProxyModel { id: tiles; model: cameras }
    Repeater {
        model: root.count > 0 ? tiles : null
        Item {
            id: tile
            required property int index
            required property int serverGroupId
            required property int serverId
            required property int channelId
            x: index % root.columns * root.width / root.columns
            y: Math.floor(index / root.columns) * root.height / root.columns
            width: root.width / root.columns
            height: root.height / root.columns
            VideoOutput {
                id: output
                anchors.fill: parent
                serverGroupId: tile.serverGroupId
                serverId: tile.serverId
                channelId: tile.channelId
                onStreamIdChanged: Qt.callLater(() => output.changeStream(false))
            }
        }
    }
})";

const QByteArray referenceSource = R"(
import QtQuick
import QtMultimedia
Item {
    id: root
    property list<string> urls
    readonly property int columns: Math.ceil(Math.sqrt(Math.max(1, urls.length)))
    Repeater {
        model: root.urls
        VideoOutput {
            id: output
            required property string modelData
            required property int index
            x: index % root.columns * root.width / root.columns
            y: Math.floor(index / root.columns) * root.height / root.columns
            width: root.width / root.columns
            height: root.height / root.columns
            MediaPlayer { source: output.modelData; videoOutput: output; Component.onCompleted: if (source != "") play() }
        }
    }
})";

struct Job
{
    int tiles;
    int seconds;
    quint16 port;
    QStringList cameras;

    QStringList urls(const QString &profile) const
    {
        QStringList list;
        for (int i = 0; i < tiles; ++i) {
            const QStringList address = cameras.at(i % cameras.size()).split(u'/');
            list.append(u"rtsp://admin:orrin-admin@127.0.0.1:%1/camera/%2/%3"_s.arg(address.at(0), address.at(1), profile));
        }
        return list;
    }
};

// A window with the engine that fills it.
class Stage
{
public:
    Stage()
    {
        m_engine.rootContext()->setContextProperty(u"settings"_s, &m_settings);
        m_window.resize(1920, 1080);
    }

    bool load(const QByteArray &source, const QVariantMap &properties = {})
    {
        QQmlComponent component(&m_engine);
        component.setData(source, QUrl());
        return take(component, component.createWithInitialProperties(properties));
    }

    bool loadFromModule(const char *module, const char *type)
    {
        QQmlComponent component(&m_engine, module, type);
        return take(component, component.create());
    }

    QQuickItem *root() const { return m_root.get(); }
    QQuickWindow &window() { return m_window; }

private:
    bool take(const QQmlComponent &component, QObject *object)
    {
        m_root.reset(qobject_cast<QQuickItem *>(object));
        if (!m_root) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return false;
        }
        m_root->setParentItem(m_window.contentItem());
        m_root->setSize(m_window.size());
        m_window.show();
        return QTest::qWaitForWindowExposed(&m_window);
    }

    orrin::QmlSettings m_settings;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
};

void collect(QQuickItem *item, QList<orrin::QmlVideoDisplay *> &displays)
{
    if (auto *display = qobject_cast<orrin::QmlVideoDisplay *>(item))
        displays.append(display);
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, displays);
}

orrin::Display *displayOf(const orrin::QmlVideoDisplay *item)
{
    const auto stream = orrin::QmlVideoProvider::instance().getStreamProcessor(
        unsigned(item->serverGroupId()), unsigned(item->serverId()), unsigned(item->channelId()), item->streamId());
    const auto output = stream ? stream->outputs().constFirst().dynamicCast<orrin::DisplayOutput>() : nullptr;
    return output ? dynamic_cast<orrin::Display *>(output->presenter()->displays().constFirst().get()) : nullptr;
}

void printShares(const ThreadTimes &begin, const ThreadTimes &end, double seconds, double shown, qint64 replaced, qsizetype tiles)
{
    const auto share = [&](double ThreadTimes::*field) { return (end.*field - begin.*field) / seconds * 100; };
    std::printf("%.1f %.1f %.1f %.1f %.1f %lld %.1f %s %d %.1f\n", share(&ThreadTimes::all), share(&ThreadTimes::gui),
                share(&ThreadTimes::render), share(&ThreadTimes::softwareGl), share(&ThreadTimes::others), static_cast<long long>(tiles), shown / seconds,
                replaced < 0 ? "-" : qPrintable(QString::number(replaced)), end.threads, residentMiB());
}

int measureGrid(const Job &job)
{
    Stage stage;
    if (!logIn(job.port) || !stage.load(gridSource))
        return 1;
    if (!QTest::qWaitFor([&] { return stage.root()->property("cameras").toInt() >= job.cameras.size(); }, WaitMs))
        return 1;
    stage.root()->setProperty("size", job.tiles);
    stage.root()->setProperty("count", job.tiles);
    QList<orrin::QmlVideoDisplay *> all;
    collect(stage.root(), all);
    const auto counts = [&all] {
        std::pair<qint64, qint64> sum;
        for (const orrin::QmlVideoDisplay *item : all) {
            if (const orrin::Display *display = displayOf(item)) {
                sum.first += qint64(display->deliveredFrames());
                sum.second += qint64(display->replacedFrames());
            }
        }
        return sum;
    };
    const auto showing = [&all] { return std::ranges::count_if(all, [](const auto *item) { return item->currentFrame() != nullptr; }); };
    // Those that do not come in time are missing in the table.
    (void)QTest::qWaitFor([&] { return showing() == all.size(); }, WaitMs);
    QTest::qWait(WarmUpMs);
    const auto before = counts();
    const ThreadTimes begin = ThreadTimes::now();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(job.seconds * 1000);
    const double seconds = double(clock.elapsed()) / 1000;
    const ThreadTimes end = ThreadTimes::now();
    const auto after = counts();
    printShares(begin, end, seconds, double(after.first - before.first), after.second - before.second, showing());
    return 0;
}

// All sinks of Qt Multimedia below an item.
QList<QObject *> sinksIn(const QQuickItem *root)
{
    QList<QObject *> sinks;
    const auto items = root->childItems();
    for (const QQuickItem *item : items) {
        if (auto *sink = item->property("videoSink").value<QObject *>())
            sinks.append(sink);
    }
    return sinks;
}

int measureReferenceGrid(const Job &job)
{
    Stage stage;
    if (!stage.load(referenceSource, {{u"urls"_s, job.urls(u"sub"_s)}}))
        return 1;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QObject *sink : sinksIn(stage.root()))
        spies.push_back(std::make_unique<QSignalSpy>(sink, SIGNAL(videoFrameChanged(QVideoFrame))));
    const auto showing = [&spies] { return std::ranges::count_if(spies, [](const auto &spy) { return !spy->isEmpty(); }); };
    // Its players open one after the other.
    (void)QTest::qWaitFor([&] { return showing() == qsizetype(spies.size()); }, WaitMs);
    QTest::qWait(WarmUpMs);
    const qsizetype tiles = showing();
    for (const auto &spy : spies)
        spy->clear();
    const ThreadTimes begin = ThreadTimes::now();
    qsizetype shown = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < job.seconds * 1000) {
        QTest::qWait(100);
        // The spies keep the frames, which would not go back to their pool.
        for (const auto &spy : spies) {
            shown += spy->size();
            spy->clear();
        }
    }
    const double seconds = double(clock.elapsed()) / 1000;
    printShares(begin, ThreadTimes::now(), seconds, double(shown), -1, tiles);
    return 0;
}

int measureEmpty(const Job &job, const QByteArray &kind)
{
    Stage stage;
    QByteArray tile = "VideoOutput {";
    QByteArray import = "orrinsdkqml";
    if (kind == "empty-item") {
        tile = "VideoDisplay {";
    } else if (kind == "reference-empty") {
        import = "QtMultimedia";
        tile = "VideoOutput { id: output; MediaPlayer { videoOutput: output }";
    }
    const QByteArray source = "import QtQuick\nimport " + import + "\nItem { property Component tile: Component { " + tile
        + "\nwidth: 120; height: 68 } } }";
    if (!stage.load(source))
        return 1;
    auto *component = stage.root()->property("tile").value<QQmlComponent *>();
    std::vector<std::unique_ptr<QObject>> tiles;
    const auto add = [&] {
        tiles.emplace_back(component->create(component->creationContext()));
        auto *item = qobject_cast<QQuickItem *>(tiles.back().get());
        if (!item) {
            std::fprintf(stderr, "%s\n", qPrintable(component->errorString()));
            std::exit(1);
        }
        item->setParentItem(stage.root());
    };
    // The first ones load what all share.
    for (int i = 0; i < 4; ++i)
        add();
    QTest::qWait(1000);
    const double memory = residentMiB();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < job.tiles; ++i)
        add();
    const double milliseconds = double(clock.nsecsElapsed()) / 1e6;
    QTest::qWait(2000);
    std::printf("%.2f %.0f\n", milliseconds / job.tiles, (residentMiB() - memory) * 1024 / job.tiles);
    return 0;
}

void printSpread(QList<double> times)
{
    if (times.isEmpty()) {
        std::printf("- - -\n");
        return;
    }
    std::ranges::sort(times);
    std::printf("%.0f %.0f %.0f\n", times.at(times.size() / 2), times.constFirst(), times.constLast());
}

int measureClick(const Job &job)
{
    Stage stage;
    if (!logIn(job.port) || !stage.loadFromModule("OrrinViewer", "LivePage"))
        return 1;
    QMetaObject::invokeMethod(stage.root(), "setLayout", int(std::lround(std::sqrt(job.tiles))));
    const auto allShow = [&] {
        const int wanted = stage.root()->property("wantedPictures").toInt();
        return wanted >= job.cameras.size() && stage.root()->property("showingPictures").toInt() == wanted;
    };
    if (!QTest::qWaitFor(allShow, WaitMs))
        return 1;
    QTest::qWait(2000);
    QList<orrin::QmlVideoDisplay *> displays;
    collect(stage.root(), displays);
    QList<double> times;
    for (int round = 0; round < Rounds; ++round) {
        orrin::QmlVideoDisplay *display = displays.at(round);
        const QPoint middle = display->mapToScene(QPointF(display->width() / 2, display->height() / 2)).toPoint();
        QElapsedTimer clock;
        clock.start();
        QTest::mouseDClick(&stage.window(), Qt::LeftButton, {}, middle);
        if (QTest::qWaitFor([&] { return display->frameWidth() >= LargeWidth; }, WaitMs))
            times.append(double(clock.nsecsElapsed()) / 1e6);
        QTest::qWait(500);
        QMetaObject::invokeMethod(stage.root(), "toggleSingle");
        if (!QTest::qWaitFor([&] { return display->frameWidth() < LargeWidth; }, WaitMs))
            break;
        QTest::qWait(1500);
    }
    printSpread(times);
    return 0;
}

int measureReferenceClick(const Job &job)
{
    Stage stage;
    if (!stage.load(referenceSource, {{u"urls"_s, job.urls(u"sub"_s)}}))
        return 1;
    const auto outputs = stage.root()->childItems();
    const auto allShow = [&outputs] {
        return std::ranges::all_of(outputs, [](const QQuickItem *item) {
            return !item->property("videoSink").isValid() || item->property("sourceRect").toRectF().width() > 0;
        });
    };
    (void)QTest::qWaitFor(allShow, WaitMs);
    QTest::qWait(WarmUpMs);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtMultimedia\nVideoOutput { id: v; property alias source: p.source\n"
                      "MediaPlayer { id: p; videoOutput: v; onSourceChanged: play() } }",
                      QUrl());
    QList<double> times;
    const QStringList urls = job.urls(u"main"_s);
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<QObject> object(component.create());
        auto *item = qobject_cast<QQuickItem *>(object.get());
        if (!item)
            return 1;
        item->setParentItem(stage.window().contentItem());
        item->setSize(stage.window().size());
        item->setProperty("source", QUrl(urls.at(round)));
        if (QTest::qWaitFor([&] { return item->property("sourceRect").toRectF().width() >= LargeWidth; }, WaitMs))
            times.append(double(clock.nsecsElapsed()) / 1e6);
        QTest::qWait(500);
        object.reset();
        QTest::qWait(1500);
    }
    printSpread(times);
    return 0;
}

} // namespace

bool logIn(quint16 port)
{
    if (!orrin::OrrinSDK::instance())
        orrin::OrrinSDK::initInstance(u"Orrinworks"_s, u"bench_tiles"_s, nullptr, u"bench.log"_s);
    orrin::ConnectionManager *manager = orrin::OrrinSDK::instance()->connectionManager();
    QSignalSpy complete(manager, &orrin::ConnectionManager::initialConnectionComplete);
    manager->connectToServer(u"admin"_s, u"orrin-admin"_s, orrin::CorvaneUrl(u"127.0.0.1:%1"_s.arg(port), 8601), true);
    if (complete.wait(12000))
        return true;
    std::fprintf(stderr, "no login\n");
    return false;
}

int measureTiles(const QStringList &arguments)
{
    if (arguments.size() < 5)
        return 1;
    const Job job{arguments.at(1).toInt(), arguments.at(2).toInt(), quint16(arguments.at(3).toUInt()), arguments.at(4).split(u',')};
    if (job.tiles < 1 || job.seconds < 1)
        return 1;
    QQuickStyle::setStyle(u"Material"_s);
    orrin::OrrinSDK::initInstance(u"Orrinworks"_s, u"bench_tiles"_s, nullptr, u"bench.log"_s);
    const QString kind = arguments.at(0);
    int status = 1;
    if (kind == u"grid"_s)
        status = measureGrid(job);
    else if (kind == u"reference-grid"_s)
        status = measureReferenceGrid(job);
    else if (kind.contains(u"empty"_s))
        status = measureEmpty(job, kind.toLatin1());
    else if (kind == u"click"_s)
        status = measureClick(job);
    else if (kind == u"reference-click"_s)
        status = measureReferenceClick(job);
    orrin::OrrinSDK::shutdown();
    return status;
}
