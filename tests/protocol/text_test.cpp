#include "protocol/text.h"

#include <gmock/gmock.h>

#include <climits>

#include "protocol/form.h"

namespace brambleroo::protocol {
namespace {

using testing::ElementsAre;

TEST(Form, CarriesEveryByteWithoutAddingAVariable) {
    std::string bytes = "&result=success";
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    const Form form{{"first", bytes}, {"a b", ""}};
    EXPECT_EQ(Form::decode(form.encode()), form);
}

TEST(Form, ReadsWhatOthersWrite) {
    const Form form = Form::decode("a=1&b=x+y%7C%7c=&a=2&empty=&").value();
    EXPECT_EQ(form, (Form{{"a", "2"}, {"b", "x y||="}, {"empty", ""}}));
    EXPECT_EQ(form.find("absent"), std::nullopt);
}

TEST(Form, RejectsWhatIsNoForm) {
    for (const char* body : {"<html>Not found</html>", "a=1&b", "a=%", "a=%4", "a=%4g", "a=%-1", "%zz=1"}) {
        EXPECT_EQ(Form::decode(body), std::nullopt) << body;
    }
}

TEST(Form, RejectsAFloodOfVariables) {
    std::string body;
    for (int name = 0; name < 1000; ++name) body += std::to_string(name) + "=&";
    EXPECT_EQ(Form::decode(body), std::nullopt);
}

TEST(Lists, KeepEmptyElementsAndCannotGainOne) {
    EXPECT_THAT(split(""), ElementsAre(""));
    EXPECT_THAT(split("|a||"), ElementsAre("", "a", "", ""));
    EXPECT_EQ(joinList({"", "a", ""}), "|a|");
    EXPECT_THROW(joinList({"a|b"}), std::invalid_argument);
}

TEST(Lists, FromOutsideAreSplitOnlyWithinTheirBound) {
    EXPECT_EQ(elementCount("|a||"), 4U);
    EXPECT_THAT(splitAtMost("|a||", 4).value(), ElementsAre("", "a", "", ""));
    EXPECT_EQ(splitAtMost("|a||", 3), std::nullopt);
    EXPECT_EQ(splitAtMost("", 0), std::nullopt);
    EXPECT_THAT(firstElements("a|b|c", 2), ElementsAre("a", "b"));
    EXPECT_THAT(firstElements("a|b", 5), ElementsAre("a", "b"));
    EXPECT_THAT(firstElements("a|b", 0), ElementsAre());
}

TEST(Numbers, AreWrittenInTheirShortestDecimalForm) {
    const std::pair<double, const char*> cases[] = {
        {-0.0, "0"},         {1500, "1500"},
        {0.1, "0.1"},        {0.1 + 0.2, "0.30000000000000004"},
        {1e-7, "0.0000001"}, {1.7e12, "1700000000000"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(numberText(number), text);
    for (const double extreme : {1.7976931348623157e308, -2.2250738585072014e-308}) {
        EXPECT_EQ(parseNumber(numberText(extreme)), extreme);
    }
}

TEST(Numbers, AreReadStrictlyAndCutToIntegers) {
    for (const char* text : {"", " 1", "1 ", "12a", "0x10", "nan", "inf", "1e999"}) {
        EXPECT_EQ(parseNumber(text), std::nullopt) << text;
    }
    EXPECT_EQ(toInteger(-3.5), -3);
    EXPECT_EQ(toInteger(1e30), INT_MAX);
}

}  // namespace
}  // namespace brambleroo::protocol
