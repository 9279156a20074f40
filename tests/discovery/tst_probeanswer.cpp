// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers.h"

#include "core/discovery/deviceaddress.h"
#include "core/discovery/probeanswer.h"
#include "core/discovery/probemessage.h"

#include <QTest>
#include <QXmlStreamReader>

using namespace orrin::discovery;
using namespace orrin::test;
using namespace Qt::StringLiterals;

class tst_ProbeAnswer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void question_isWellFormed_withAnIdOfItsOwn();
    void answer_isRead();
    void answer_isRead_withOtherPrefixesAndSeveralDevices();
    void name_isDecodedAndMadePrintable_data();
    void name_isDecodedAndMadePrintable();
    void answer_isRefused_whenItIsNone_data();
    void answer_isRefused_whenItIsNone();
    void truncatedAnswer_isRefused_whereverItEnds();
    void devices_areLeftOut_whenTheyAreNoCameras();
    void lists_areCut();
    void address_isTheBestOne_data();
    void address_isTheBestOne();
};

void tst_ProbeAnswer::question_isWellFormed_withAnIdOfItsOwn()
{
    const ProbeMessage transmitter(ProbeMessage::Type::NetworkVideoTransmitter);
    const ProbeMessage device(ProbeMessage::Type::Device);
    QVERIFY(!transmitter.id().isEmpty());
    QVERIFY(transmitter.id() != device.id());
    QHash<QString, QString> texts;
    QXmlStreamReader xml(transmitter.datagram());
    QString prefixNamespace;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        for (const QXmlStreamNamespaceDeclaration &declaration : xml.namespaceDeclarations()) {
            if (declaration.prefix() == "dn"_L1)
                prefixNamespace = declaration.namespaceUri().toString();
        }
        const QString name = xml.namespaceUri().toString() + u' ' + xml.name().toString();
        if (name.endsWith(" MessageID"_L1) || name.endsWith(" To"_L1) || name.endsWith(" Action"_L1) ||
            name.endsWith(" Types"_L1))
            texts.insert(name, xml.readElementText());
        else
            texts.insert(name, {});
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    const QString addressing = u"http://schemas.xmlsoap.org/ws/2004/08/addressing "_s;
    const QString discovery = u"http://schemas.xmlsoap.org/ws/2005/04/discovery "_s;
    QCOMPARE(texts.value(addressing + u"MessageID"_s), u"urn:uuid:"_s + transmitter.id());
    QCOMPARE(texts.value(addressing + u"To"_s), u"urn:schemas-xmlsoap-org:ws:2005:04:discovery"_s);
    QCOMPARE(texts.value(addressing + u"Action"_s), u"http://schemas.xmlsoap.org/ws/2005/04/discovery/Probe"_s);
    QCOMPARE(texts.value(discovery + u"Types"_s), u"dn:NetworkVideoTransmitter"_s);
    QCOMPARE(prefixNamespace, u"http://www.onvif.org/ver10/network/wsdl"_s);
    QVERIFY(device.datagram().contains(">tds:Device<"));
    QVERIFY(device.datagram().contains("xmlns:tds=\"http://www.onvif.org/ver10/device/wsdl\""));
}

void tst_ProbeAnswer::answer_isRead()
{
    AnsweringDevice device;
    device.addresses = u"\n  https://10.0.0.5/onvif/device_service \t http://10.0.0.5/onvif/device_service\n"_s;
    const auto answer = ProbeAnswer::read(answerOf("urn:uuid:ABC-1", device));
    QVERIFY(answer);
    QCOMPARE(answer->relatesTo, u"abc-1"_s);
    QCOMPARE(answer->matches.size(), 1);
    const ProbeMatch &match = answer->matches.constFirst();
    QCOMPARE(match.uuid, u"5f5a69c2-e0ae-504f-829b-000000000001"_s);
    QCOMPARE(match.name, u"Gate"_s);
    QCOMPARE(match.hardware, u"C-1"_s);
    QCOMPARE(match.scopes, (QStringList{u"onvif://www.onvif.org/name/Gate"_s, u"onvif://www.onvif.org/hardware/C-1"_s}));
    QCOMPARE(match.addresses,
             (QStringList{u"https://10.0.0.5/onvif/device_service"_s, u"http://10.0.0.5/onvif/device_service"_s}));
}

void tst_ProbeAnswer::answer_isRead_withOtherPrefixesAndSeveralDevices()
{
    AnsweringDevice second;
    second.uuid = u"uuid:Second"_s;
    second.scopes.clear();
    const auto answer = ProbeAnswer::read(answerWith("uuid:q", AnsweringDevice().match() + second.match()));
    QVERIFY(answer);
    QCOMPARE(answer->relatesTo, u"q"_s);
    QCOMPARE(answer->matches.size(), 2);
    QCOMPARE(answer->matches.at(1).uuid, u"second"_s);
    QCOMPARE(answer->matches.at(1).name, QString());

    QByteArray renamed = answerOf("q", {});
    renamed.replace("<s:", "<SOAP-ENV:").replace("</s:", "</SOAP-ENV:").replace("xmlns:s=", "xmlns:SOAP-ENV=");
    QVERIFY(renamed.contains("<SOAP-ENV:Body>"));
    QVERIFY(ProbeAnswer::read(renamed));
}

void tst_ProbeAnswer::name_isDecodedAndMadePrintable_data()
{
    QTest::addColumn<QString>("scopes");
    QTest::addColumn<QString>("name");
    const QString prefix = u"onvif://www.onvif.org/name/"_s;
    QTest::newRow("blank") << prefix + u"Main%20gate"_s << u"Main gate"_s;
    QTest::newRow("utf-8") << prefix + u"T%C3%BCr%20%E2%82%AC"_s << u"Tür €"_s;
    QTest::newRow("not encoded") << prefix + u"Tür"_s << u"Tür"_s;
    QTest::newRow("several") << prefix + u"Main "_s + prefix + u"Gate "_s + prefix + u"Main"_s << u"Main Gate"_s;
    QTest::newRow("other case") << u"ONVIF://WWW.onvif.org/Name/Gate"_s << u"Gate"_s;
    QTest::newRow("line ends") << prefix + u"a%0D%0Ab%00c%1B[31m"_s << u"a b c [31m"_s;
    QTest::newRow("turned round") << prefix + u"a%E2%80%AEb%E2%81%A6c"_s << u"a b c"_s;
    QTest::newRow("broken utf-8") << prefix + u"a%FFb"_s << u"a\uFFFDb"_s;
    QTest::newRow("markup stays text") << prefix + u"%3Cb%3Ex%3C/b%3E"_s << u"<b>x</b>"_s;
    QTest::newRow("nothing") << prefix << QString();
    QTest::newRow("other host") << u"onvif://elsewhere/name/Gate onvif://www.onvif.org/type/x"_s << QString();
    QTest::newRow("long") << prefix + QString(200, u'n') << QString(128, u'n');
}

void tst_ProbeAnswer::name_isDecodedAndMadePrintable()
{
    QFETCH(const QString, scopes);
    AnsweringDevice device;
    device.scopes = scopes;
    const auto answer = ProbeAnswer::read(answerOf("q", device));
    QVERIFY(answer);
    QCOMPARE(answer->matches.size(), 1);
    QTEST(answer->matches.constFirst().name, "name");
}

void tst_ProbeAnswer::answer_isRefused_whenItIsNone_data()
{
    QTest::addColumn<QByteArray>("datagram");
    const QByteArray good = answerOf("q", {});
    const auto changed = [&good](const char *from, const char *to) {
        QByteArray other = good;
        other.replace(from, to);
        return other;
    };
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("noise") << QByteArray("\x00\xff\x13<<<&&&", 10);
    QTest::newRow("no markup") << QByteArray("hello");
    QTest::newRow("other envelope") << QByteArray("<Envelope><Body/></Envelope>");
    QTest::newRow("no question") << changed("q</a:RelatesTo>", "</a:RelatesTo>");
    QTest::newRow("other version") << changed("ws/2005/04/discovery", "ws/2009/01/discovery");
    QTest::newRow("a hello") << changed("ProbeMatches", "Hello");
    QTest::newRow("broken") << changed("</d:ProbeMatch>", "</d:ProbeMatsch>");
    QTest::newRow("undefined prefix") << changed(" xmlns:a=", " xmlns:z=");
    QTest::newRow("unknown entity") << changed("Gate", "&nbsp;");
    QTest::newRow("document type") << changed("?><", "?><!DOCTYPE x [<!ENTITY a \"aaaa\">]><");
    QTest::newRow("deep") << changed("<d:ProbeMatches>", QByteArray("<d:ProbeMatches>").append(QByteArray("<x>").repeated(200)).constData());
    QTest::newRow("too large") << changed("Gate", QByteArray("G").repeated(ProbeAnswer::DatagramLimit).constData());
}

void tst_ProbeAnswer::answer_isRefused_whenItIsNone()
{
    QFETCH(const QByteArray, datagram);
    QVERIFY(!ProbeAnswer::read(datagram));
}

void tst_ProbeAnswer::truncatedAnswer_isRefused_whereverItEnds()
{
    const QByteArray good = answerOf("q", {});
    QVERIFY(ProbeAnswer::read(good));
    for (qsizetype size = 0; size < good.size(); ++size)
        QVERIFY2(!ProbeAnswer::read(good.first(size)), qPrintable(QString::number(size)));
}

void tst_ProbeAnswer::devices_areLeftOut_whenTheyAreNoCameras()
{
    AnsweringDevice printer;
    printer.types = u"wsdp:Device wprt:PrintDeviceType"_s;
    printer.scopes = u"http://printers.example/office"_s;
    AnsweringDevice noIdentity;
    noIdentity.uuid = u" urn:uuid: "_s;
    AnsweringDevice noAddress;
    noAddress.addresses = u" "_s;
    AnsweringDevice byScope;
    byScope.types.clear();
    const auto answer = ProbeAnswer::read(
        answerWith("q", printer.match() + noIdentity.match() + noAddress.match() + byScope.match()));
    QVERIFY(answer);
    QCOMPARE(answer->matches.size(), 1);
    QCOMPARE(answer->matches.constFirst().name, u"Gate"_s);
}

void tst_ProbeAnswer::lists_areCut()
{
    QByteArray matches;
    for (int number = 0; number < 80; ++number) {
        AnsweringDevice device;
        device.uuid = u"u%1"_s.arg(number);
        device.scopes.clear();
        matches += device.match();
    }
    const auto many = ProbeAnswer::read(answerWith("q", matches));
    QVERIFY(many);
    QCOMPARE(many->matches.size(), ProbeAnswer::MatchLimit);

    AnsweringDevice device;
    device.uuid = QString(1000, u'u');
    device.scopes += u" onvif://www.onvif.org/x"_s.repeated(100) + u' ' + QString(1000, u's');
    device.addresses = u"http://10.0.0.1/a "_s.repeated(100) + u"http://"_s + QString(1000, u'a');
    const auto wide = ProbeAnswer::read(answerOf("q", device));
    QVERIFY(wide);
    QCOMPARE(wide->matches.size(), 1);
    const ProbeMatch &match = wide->matches.constFirst();
    QCOMPARE(match.uuid.size(), ProbeAnswer::TextLength);
    QCOMPARE(match.scopes.size(), ProbeAnswer::ScopeLimit);
    QCOMPARE(match.addresses.size(), ProbeAnswer::AddressLimit);
    for (const QString &scope : match.scopes)
        QVERIFY(scope.size() <= ProbeAnswer::ScopeLength);
}

void tst_ProbeAnswer::address_isTheBestOne_data()
{
    QTest::addColumn<QString>("urls");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("best");
    const QString near = u"192.168.1.20"_s;
    QTest::newRow("https first") << u"http://192.168.1.20/o https://192.168.1.20/o"_s << near << u"192.168.1.20:443"_s;
    QTest::newRow("ports") << u"https://192.168.1.20:8443/o"_s << near << u"192.168.1.20:8443"_s;
    QTest::newRow("http alone") << u"http://192.168.1.20/o"_s << near << u"192.168.1.20:80"_s;
    QTest::newRow("reachable before https") << u"https://10.9.9.9/o http://192.168.1.20/o"_s << near << u"192.168.1.20:80"_s;
    QTest::newRow("https in the own network before http of the sender")
        << u"http://192.168.1.20/o https://192.168.1.21/o"_s << near << u"192.168.1.21:443"_s;
    QTest::newRow("sender before its neighbour") << u"http://192.168.1.21/o http://192.168.1.20/o"_s << near << u"192.168.1.20:80"_s;
    QTest::newRow("IPv4 first") << u"https://[fd00::7]/o https://10.9.9.9/o"_s << near << u"10.9.9.9:443"_s;
    QTest::newRow("IPv6 alone") << u"http://[fd00::7]:8080/o"_s << near << u"[fd00::7]:8080"_s;
    QTest::newRow("IPv6 without its interface") << u"http://[fe80::7]/o"_s << near << QString();
    QTest::newRow("name") << u"https://gate.example/o"_s << near << u"gate.example:443"_s;
    QTest::newRow("address before name") << u"https://gate.example/o http://10.9.9.9/o"_s << near << u"10.9.9.9:80"_s;
    QTest::newRow("name in other letters") << u"https://g\u0430te.example/o"_s << near << u"xn--gte-6cd.example:443"_s;
    QTest::newRow("link-local elsewhere") << u"http://169.254.3.4/o"_s << near << QString();
    QTest::newRow("loopback from outside") << u"http://127.0.0.1/o http://localhost/o http://[::1]/ http://[::ffff:127.0.0.1]/"_s << near << QString();
    QTest::newRow("loopback from inside") << u"https://127.0.0.1:8601/o"_s << u"127.0.0.1"_s << u"127.0.0.1:8601"_s;
    QTest::newRow("loopback in other clothes") << u"http://127.1/ http://0x7f000001/ http://2130706433/ http://127.0.0.1./ http://127.1./ http://1.2.3.256/"_s << near << QString();
    QTest::newRow("nobody's") << u"http://0.0.0.0/o http://255.255.255.255/o http://239.255.255.250/o http://[::]/o"_s << near << QString();
    QTest::newRow("user name") << u"http://admin:secret@192.168.1.20/o"_s << near << QString();
    QTest::newRow("other schemes") << u"file:///etc/passwd ftp://192.168.1.20/ javascript:alert(1) 192.168.1.20"_s << near << QString();
    QTest::newRow("no host") << u"http:/// http://:80/ https:"_s << near << QString();
    QTest::newRow("port 0") << u"http://192.168.1.20:0/"_s << near << QString();
    QTest::newRow("port too high") << u"http://192.168.1.20:70000/"_s << near << QString();
    QTest::newRow("nothing") << QString() << near << QString();
}

void tst_ProbeAnswer::address_isTheBestOne()
{
    QFETCH(const QString, urls);
    QFETCH(const QString, sender);
    const QList<Subnet> subnets{{QHostAddress(u"127.0.0.1"_s), 8}, {QHostAddress(u"192.168.1.2"_s), 24}};
    QTEST(bestAddress(urls.split(u' ', Qt::SkipEmptyParts), QHostAddress(sender), subnets), "best");
}

QTEST_GUILESS_MAIN(tst_ProbeAnswer)
#include "tst_probeanswer.moc"
