#include "protocol/cipher.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace brambleroo::protocol {
namespace {

const Cipher cipher{CipherSettings{}};

RandomIndex everyFifth() {
    return [next = 0](int count) mutable { return next++ * 5 % count; };
}

RandomIndex always(char keyCharacter) {
    return [=](int) { return static_cast<int>(CipherSettings{}.charsArray.find(keyCharacter)); };
}

// Worked out apart from this code. The text is long enough for the random key to start over.
TEST(Cipher, MatchesAKnownValue) {
    const std::string text = "Zoë Ж" + std::string(61, 'x') + "Zo";
    const std::string value =
        "W87eW4mnWOWWWKWCWRW4WWWqWlWk7dWaWA7AW1m~"
        "mzmzWjmYWcW4WsWLWNWOWum1WZ747A7p7eWqmuW8W4WXWOmYWl7H7d727Z7VW_WDW_W5W678WrWGWYWIW1WsW0WKWK7r"
        "f7ceb345ba5f11e546e7f89aec3d509e302403a37ef78b6eabfe224950ee7ffb"
        "mEWB-QWnnvmWWrWimbmRmqmmmCm3WFm~m.WGWjmBmam5m2mhmvmEmFmgm-"
        "WVW8mZm8WtWHWQWeWUmKWymkWfmcm0m7WoWdWxWKW2WZWMmLWCmxWhmTmnmImPmOmsmDmjmdWSmEWB";
    EXPECT_EQ(cipher.encrypt(text, everyFifth()), value);
    EXPECT_EQ(cipher.decrypt(value), text);
}

TEST(Cipher, CarriesTextUpToItsLimitUnderTheHighestAndLowestKeys) {
    for (const std::string& text : {std::string(), std::string("a\0b", 3), std::string("שלום \u1085")}) {
        EXPECT_TRUE(canCarry(text));
        for (const char key : {'-', '~'}) EXPECT_EQ(cipher.decrypt(cipher.encrypt(text, always(key))), text);
    }
    EXPECT_EQ(cipher.encrypt("", everyFifth()).size(), 196);
}

TEST(Cipher, RefusesTextBeyondItsLimitAndBrokenUtf8) {
    for (const char* text : {"\u1086", "森", "🦔", "\x80", "\xC3", "\xC3(", "\xC0\xAF", "\xFF"}) {
        EXPECT_FALSE(canCarry(text)) << text;
        EXPECT_THROW(cipher.encrypt(text, everyFifth()), std::invalid_argument);
    }
}

TEST(Cipher, NoticesEveryCutAndEveryChangedCharacterThatMatters) {
    const std::string value = cipher.encrypt(std::string(66, 'm'), everyFifth());
    for (size_t i = 0; i < value.size(); ++i) {
        EXPECT_EQ(cipher.decrypt(value.substr(0, i)), std::nullopt) << i;
        for (const char other : {value[i] == 'q' ? 'U' : 'q', '\xE9'}) {
            EXPECT_EQ(cipher.decrypt(std::string(value).replace(i, 1, 1, other)), std::nullopt) << i;
        }
    }
}

TEST(Cipher, OpensARequestOnlyUnderTheSamePassPhrase) {
    const Form variables{{"userName", "a&b=c"}, {"password", ""}};
    const std::string body = cipher.sealRequest(variables, everyFifth());
    EXPECT_EQ(cipher.openRequest(body), variables);
    EXPECT_EQ(Cipher({.encryptionKey = "another pass phrase"}).openRequest(body), std::nullopt);
}

CipherSettings settingsWith(const std::string& passPhrase, const std::string& alphabet) {
    setenv("BRAMBLEROO_PASS_PHRASE", passPhrase.c_str(), 1);
    setenv("BRAMBLEROO_ALPHABET", alphabet.c_str(), 1);
    return CipherSettings::fromEnvironment();
}

TEST(CipherSettings, AreCheckedForForm) {
    const std::string alphabet(unreservedCharacters);
    EXPECT_EQ(settingsWith("", "").charsArray, CipherSettings{}.charsArray);
    EXPECT_EQ(settingsWith("another pass phrase", alphabet).encryptionKey, "another pass phrase");
    EXPECT_EQ(settingsWith("", alphabet).charsArray, alphabet);

    for (const char* passPhrase : {"too short", "another pass phrase!", "another\tpass phrase"}) {
        EXPECT_THROW(settingsWith(passPhrase, ""), std::invalid_argument);
    }
    for (const std::string& wrong :
         {alphabet.substr(1), "B" + alphabet.substr(1), "+" + alphabet.substr(1)}) {
        EXPECT_THROW(settingsWith("", wrong), std::invalid_argument);
    }
}

}  // namespace
}  // namespace brambleroo::protocol
