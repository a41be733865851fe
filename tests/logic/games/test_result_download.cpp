/*
 * Tests fetchResultFile and findResultSource. fetchResultFile returns the body behind an http,
 * https or file address, or throws FileError; its message starts with the address and names one
 * reason. findResultSource finds a game's line in a sources file and parses its fields. A local
 * TestHttpServer serves canned answers, so each failure can be produced on demand: a bad status,
 * redirect loops, silence, a cut or oversized body, an empty body, a refused connection or an
 * unsupported scheme.
 */
#include "logic/core/errors.h"
#include "logic/games/result_download.h"
#include "logic/games/result_sources.h"
#include "support/http_server.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The failure a fetch ends with, empty when the body came.
std::string failureOf(const std::string& address, const DownloadLimits& limits) {
    // The message is returned so a test can check both its opening and its reason.
    try {
        fetchResultFile(address, limits);
        return {};
    } catch (const FileError& e) {
        return e.what();
    }
}

} // namespace

TEST(ResultDownload, TheBodyComesWholeOrOneReasonNamesTheAddress) {
    TestHttpServer server;
    const QByteArray results = "date,draw,numbers\r\n12/2/2026,EVE,333\r\n";
    server.answer("/results.csv", TestHttpServer::reply("200 OK", results));
    server.answer("/moved", "HTTP/1.1 302 Found\r\nLocation: /results.csv\r\nContent-Length: 0\r\n"
                            "Connection: close\r\n\r\n");
    EXPECT_EQ(fetchResultFile(server.address("/results.csv")), results);
    // The redirect is followed to the same body.
    EXPECT_EQ(fetchResultFile(server.address("/moved")), results);

    // A port nobody listens on.
    quint16 closed = 0;
    {
        // Port 0 takes a free port. Closing the server at the end of the block leaves that port
        // with no listener.
        QTcpServer gone;
        gone.listen(QHostAddress::LocalHost, 0);
        closed = gone.serverPort();
    }
    server.answer("/missing", TestHttpServer::reply("404 Not Found", "no such page"));
    server.answer("/loop", "HTTP/1.1 302 Found\r\nLocation: /loop\r\nContent-Length: 0\r\n"
                           "Connection: close\r\n\r\n");
    // 100 bytes are sent while 900 are announced, so the body ends early.
    server.answer("/cut", TestHttpServer::reply("200 OK", QByteArray(100, '1'), {}, 900));
    server.answer("/huge", TestHttpServer::reply("200 OK", QByteArray(5000, '1')));
    // A single byte is sent, but the length announced is 2^30, which is over the limit.
    server.answer("/announced", TestHttpServer::reply("200 OK", "1", {}, 1 << 30));
    server.answer("/empty", TestHttpServer::reply("200 OK", ""));
    // The messages show these limits as larger than 1000 bytes, no answer for 1 second and more
    // than 5 redirects.
    const DownloadLimits quick{1000, 700, 5};
    const std::string port = std::to_string(server.port());
    struct Case {
        std::string address, reason;
    };
    const Case cases[] = {
        {server.address("/missing"), "the server answered 404 Not Found"},
        {server.address("/loop"), "it redirects in a loop, or more than 5 times"},
        {server.address("/silent"), "no answer for 1 second"},
        {server.address("/cut"), "before the whole file came"},
        {server.address("/huge"), "the file is larger than 1000 bytes"},
        {server.address("/announced"), "the file is larger than 1000 bytes"},
        {server.address("/empty"), "the file is empty"},
        {"http://127.0.0.1:" + std::to_string(closed) + "/x", "the connection was refused"},
        {"https://127.0.0.1:" + port + "/results.csv", ""}, // a server that speaks no TLS
        {"ftp://127.0.0.1/x", "it is not an http, https or file address"},
        {"file:///nonexistent/results.csv", ""},
    };
    for (const Case& c : cases) {
        const std::string said = failureOf(c.address, quick);
        EXPECT_EQ(said.rfind("Cannot fetch \"" + c.address + "\": ", 0), 0u) << said;
        // An empty reason checks only the opening, since finding an empty string always succeeds.
        EXPECT_NE(said.find(c.reason), std::string::npos) << c.address << ": " << said;
    }
}

TEST(ResultDownload, AFileAddressReadsTheFile) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/results.txt";
    writeFileBytes(path, "12/1/2026 123\r\n");
    // A file address is the scheme followed by an absolute path, which gives three slashes.
    EXPECT_EQ(fetchResultFile("file://" + path), "12/1/2026 123\r\n");
}

TEST(ResultSources, EachGameItsLineAndABrokenLineNamed) {
    const Lines lines = {
        "# where the results come from",
        "",
        "NJ Pick-3 Evening | https://example.org/nj.csv | draw=Evening",
        "VA Pick 4 Day|file:///srv/va.txt|file-game=Pick 4|draw=all",
    };
    // Comment and empty lines are passed over. Fields are split on bars, with blanks around them
    // trimmed, and the first field must equal the game's name.
    const auto nj = findResultSource("S.ini", lines, "NJ Pick-3 Evening");
    ASSERT_TRUE(nj);
    EXPECT_EQ(nj->address, "https://example.org/nj.csv");
    EXPECT_EQ(nj->draw, "Evening");
    // fileGame stays unset when the line names none.
    EXPECT_FALSE(nj->fileGame);
    const auto va = findResultSource("S.ini", lines, "VA Pick 4 Day");
    ASSERT_TRUE(va);
    EXPECT_EQ(va->fileGame, "Pick 4");
    EXPECT_EQ(va->draw, "all");
    EXPECT_FALSE(findResultSource("S.ini", lines, "Demo Pick-3"));

    struct Case {
        std::string line, why;
    };
    const Case broken[] = {
        {"Demo Pick-3", "names no game and address"},
        {"Demo Pick-3 | www.example.org/x.csv", "has no http, https or file address"},
        {"Demo Pick-3 | http://example.org/x.csv | evening", "is not file-game=VALUE or draw"},
        {"Demo Pick-3 | http://example.org/x.csv | colour=red", "is not file-game=VALUE or draw"},
    };
    for (const Case& c : broken) {
        try {
            // A broken line throws even when it belongs to another game, so every line is checked.
            // The message names the file and the number of the line within it.
            findResultSource("S.ini", {"# note", c.line}, "Other");
            ADD_FAILURE() << c.line;
        } catch (const FileError& e) {
            const std::string said = e.what();
            EXPECT_EQ(said.rfind("\"S.ini\" line 2: \"" + c.line + "\" ", 0), 0u) << said;
            EXPECT_NE(said.find(c.why), std::string::npos) << said;
        }
    }
}
