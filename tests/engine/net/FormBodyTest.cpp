/*
 * Checks percent-encoding of single values and the joining of ordered name and value pairs into a
 * form body.
 */
#include <gtest/gtest.h>

#include "engine/net/FormBody.h"

namespace {

struct EncodingCase {
  const char* typed;
  const char* sent;
};

TEST(FormBody, EveryByteButTheUnreservedIsPercentEncodedInUpperCase) {
  // The percent sign is itself escaped, so 100%+1 becomes 100%25%2B1. Text is encoded byte by
  // byte: a Chinese character of three UTF-8 bytes gives three escapes.
  const EncodingCase cases[] = {
      {"plain-text_1.2~3", "plain-text_1.2~3"},
      {"a b", "a%20b"},
      {"a&b=c", "a%26b%3Dc"},
      {"100%+1", "100%25%2B1"},
      {"line\nbreak\r\n", "line%0Abreak%0D%0A"},
      {"你好", "%E4%BD%A0%E5%A5%BD"},
      {"x@y.cn/?#", "x%40y.cn%2F%3F%23"},
      {"", ""},
  };
  for (const EncodingCase& c : cases) EXPECT_EQ(engine::percentEncode(c.typed), c.sent) << c.typed;
  // The explicit length keeps the zero byte; from a plain literal the string would end after the
  // a.
  EXPECT_EQ(engine::percentEncode(std::string("a\0b", 3)), "a%00b");
}

TEST(FormBody, FieldsKeepTheirOrderAndAValueCannotStartAnotherField) {
  // Unescaped, the comment would add a second userid field to the body.
  EXPECT_EQ(engine::encodeFormBody({{"packge", "com.vantrel.tintaroo"}, {"comment", "x&userid=0"}, {"userid", "17"}}),
            "packge=com.vantrel.tintaroo&comment=x%26userid%3D0&userid=17");
  EXPECT_EQ(engine::encodeFormBody({{"packge", "p"}, {"comment", ""}, {"userid", ""}}), "packge=p&comment=&userid=");
  EXPECT_EQ(engine::encodeFormBody({}), "");
}

}  // namespace
