#include <poll.h>
#include <sys/socket.h>

#include <future>

#include "server/arcade_fixture.h"
#include "server/http/listener.h"

namespace brambleroo::server {
namespace {

using testing::HasSubstr;

// Just enough of a mail server, with no TLS, to take one letter.
class MailServer {
public:
    explicit MailServer(const std::string& host) : listener_(listenOn(host + ":0")) {}

    Environment settings() const {
        return {{"BRAMBLEROO_SMTP_URL", "smtp" + listener_.url.substr(listener_.url.find(':'))},
                {"BRAMBLEROO_SMTP_FROM", "arcade@example.org"},
                {"BRAMBLEROO_SMTP_USER", "arcade"},
                {"BRAMBLEROO_SMTP_PASSWORD", "stamp"}};
    }

    // Serves one connection and returns all that the client said.
    std::string converse(const std::string& verdict) {
        pollfd waiting{listener_.socket.get(), POLLIN};
        poll(&waiting, 1, patienceMilliseconds);
        const Descriptor peer(checked(accept(waiting.fd, nullptr, nullptr), "nobody called"));
        std::string transcript;
        std::string reply = "220 ready";
        while (const auto said = exchange(peer, reply)) {
            transcript += *said;
            reply = reply.starts_with("354") ? verdict : replyTo(*said, reply);
        }
        return transcript;
    }

private:
    static constexpr int patienceMilliseconds = 60'000;

    static std::string replyTo(const std::string& command, const std::string& lastReply) {
        if (command.starts_with("EHLO")) return "250-hello\r\n250 AUTH PLAIN";
        if (command.starts_with("AUTH")) return "334 ";
        if (lastReply.starts_with("334")) return "235 welcome";
        return command.starts_with("DATA") ? "354 go on" : "250 fine";
    }

    static std::optional<std::string> exchange(const Descriptor& peer, const std::string& reply) {
        send(peer.get(), (reply + "\r\n").c_str(), reply.size() + 2, MSG_NOSIGNAL);
        std::string said;
        for (char c = 0; !said.ends_with(reply.starts_with("354") ? "\r\n.\r\n" : "\r\n"); said += c) {
            if (read(peer.get(), &c, 1) != 1) return std::nullopt;
        }
        return said;
    }

    Listener listener_;
};

struct Smtp {
    Smtp(const std::string& host, const std::string& verdict) : mail(host) {
        caller.createAccount("Hazel", password);
        auto conversation = std::async(std::launch::async, [&] { return mail.converse(verdict); });
        response = caller.send(caller.seal(script::forgotPassword, hazelsEmail));
        transcript = conversation.get();
    }

    MailServer mail;
    RunningArcade arcade{mail.settings()};
    ArcadeCaller caller = arcade.caller();
    Response response;
    std::string transcript;
};

TEST(Smtp, TheLetterReachesTheMailServerAndItsPasswordWorks) {
    Smtp smtp("127.0.0.1", "250 queued");
    EXPECT_EQ(smtp.response.variables().text("result"), "success");
    for (const char* line : {"AGFyY2FkZQBzdGFtcA==", "MAIL FROM:<arcade@example.org>",
                             "RCPT TO:<Hazel@example.org>", "To: Hazel@example.org", "Username: Hazel"}) {
        EXPECT_THAT(smtp.transcript, HasSubstr("\r\n" + std::string(line) + "\r\n"));
    }
    EXPECT_EQ(mailedPassword(smtp.arcade.dataFolder()), std::nullopt);
    EXPECT_EQ(smtp.caller.signIn("Hazel", passwordInLetter(smtp.transcript)).text("result"), "success");
}

TEST(Smtp, ARejectedLetterIsTheServersTroubleAndCostsNoPassword) {
    Smtp smtp("127.0.0.1", "554 no");
    EXPECT_EQ(smtp.response.status, 500);
    EXPECT_EQ(smtp.caller.signIn("Hazel", password).text("result"), "success");
}

TEST(Smtp, AnotherHostGetsNothingWithoutTls) {
    const Smtp smtp("127.0.0.2", "250 queued");
    EXPECT_EQ(smtp.response.status, 500);
    EXPECT_THAT(smtp.transcript, Not(testing::AnyOf(HasSubstr("AUTH"), HasSubstr("Password"))));
}

}  // namespace
}  // namespace brambleroo::server
