/*
 * Checks the list that tells users which of their data was collected, by filling the settings,
 * opening the screen and reading the labels of its five rows. A row shows its value when it counts
 * as collected and a fixed text otherwise. The plain test at the end covers string_replace on its
 * own, including overlapping matches and replacements that contain the searched text.
 */
#include <algorithm>

#include "UserCentreFixture.h"
#include "engine/nodes/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "usercentre/FeedbackForms.h"
#include "usercentre/MyCollectInfoSence.h"

namespace {

// Each row's labels, in the order they were added.
std::vector<std::vector<std::string>> rowTexts(MyCollectInfoSence* list) {
  std::vector<std::vector<std::string>> rows;
  for (const auto& item : list->list()->items()) {
    std::vector<std::string> texts;
    // Children that aren't labels are skipped, so positions in the result count labels only.
    for (const auto& child : item->children())
      if (auto* label = dynamic_cast<engine::Label*>(child.get())) texts.push_back(label->string());
    rows.push_back(texts);
  }
  return rows;
}

struct StoredCase {
  const char* name;
  const char* feedback;
  const char* reportContent;
  const char* reportContact;
  // Expected state of the rows in order: user id, package, feedback, report content, report
  // contact. The first two count as collected as soon as one of the three texts is stored.
  bool collected[5];
};

void PrintTo(const StoredCase& c, std::ostream* out) {
  *out << c.name;
}

class InfoList : public UserCentreFixture, public testing::WithParamInterface<StoredCase> {};

TEST_P(InfoList, EachRowIsCollectedOnlyWhenItsTextWasStored) {
  const StoredCase& c = GetParam();
  // Set in every case, so the "Nothing" case shows that having a user id isn't enough to mark row
  // 1 as collected.
  settings().setText("user_id", "1700000123");
  settings().setText("user_comment", c.feedback);
  settings().setText("user_jubao_content", c.reportContent);
  settings().setText("user_jubao_contact", c.reportContact);
  open(MyCollectInfoSence::createScene(), "MyCollectInfoSence");
  const auto rows = rowTexts(screen<MyCollectInfoSence>());
  ASSERT_EQ(rows.size(), 5u);
  const std::string contents[5] = {"1700000123", CommentSence::packge, c.feedback, c.reportContent, c.reportContact};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    // The ASSERT protects the fixed positions below: label 8 is the status and label 10 the
    // content.
    ASSERT_EQ(rows[i].size(), 11u);
    const std::string& status = rows[i][8];
    const std::string& content = rows[i][10];
    EXPECT_EQ(status, engine->texts().text(c.collected[i] ? "my_cinfo_qingkuang_yes" : "my_cinfo_qingkuang_no"));
    if (!c.collected[i]) {
      EXPECT_EQ(content, engine->texts().text("my_cinfo_infocontent_no"));
    } else if (i == 3) {
      // Only the report content is shown on one line: "first\nsecond\n" becomes "first second "
      // with the last space kept. Feedback in row 3 keeps its line breaks.
      std::string oneLine = contents[i];
      std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
      EXPECT_EQ(content, oneLine);
    } else {
      EXPECT_EQ(content, contents[i]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stored, InfoList,
    testing::Values(StoredCase{"Nothing", "", "", "", {false, false, false, false, false}},
                    StoredCase{"FeedbackOnly", "line one\nline two", "", "", {true, true, true, false, false}},
                    StoredCase{"ReportOnly", "", "first\nsecond\n", "phone", {true, true, false, true, true}},
                    StoredCase{"Both", "f", "r", "k", {true, true, true, true, true}}),
    [](const testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

TEST(StringReplace, ReplacesEveryOccurrenceAndNeverItsOwnReplacement) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    const char* result;
  };
  // In "aaa" the match at 0 becomes "b" and the search goes on behind it, leaving "ba". Doubling
  // "\n" would never end if the replacement were searched again.
  const Case cases[] = {
      {"a\nb\nc", "\n", " ", "a b c"},  {"\n\n", "\n", " ", "  "}, {"none", "\n", " ", "none"},
      {"a\nb", "\n", "\n\n", "a\n\nb"}, {"aaa", "aa", "b", "ba"},  {"", "\n", " ", ""},
  };
  for (const Case& c : cases) {
    // A copy for each case, because string_replace changes its argument in place.
    std::string text = c.text;
    string_replace(text, c.from, c.to);
    EXPECT_EQ(text, c.result) << c.text;
  }
}

}  // namespace
