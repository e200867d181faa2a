/*
 * Shows a scrolling list of the personal data held in the settings. The settings are read once,
 * while the screen is built, into a snapshot; a static table of rows then decides from that
 * snapshot whether an item counts as collected and what it shows. Each row becomes one list item
 * made of caption and value labels. Nothing is written back, and a later change of the settings
 * appears only when the screen is created again.
 */
#include "usercentre/MyCollectInfoSence.h"

#include "common/Navigation.h"
#include "common/SenceFactory.h"
#include "common/TextPieces.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "usercentre/FeedbackForms.h"
#include "usercentre/Hubs.h"

using namespace engine;

void string_replace(std::string& text, const std::string& from, const std::string& to) {
  replaceText(text, from, to);
}

// One row of the list: its keys, when it counts as collected and what it then shows.
struct MyCollectInfoSence::Row {
  const char* item;
  // Both members are plain function pointers, so the lambdas in the table cannot capture anything;
  // whatever a row needs must come in through Stored.
  bool (*collected)(const Stored&);
  std::string (*content)(const Stored&);
  // The report content: its line breaks become blanks, wrapped in a box.
  bool wrapped;
};

namespace {
constexpr Color3B brown{89, 51, 8};

// Joins the parts of a text key: kind "title" and item "yjfk" give "my_cinfo_title_yjfk". A new
// row therefore needs a text for each of the kinds title, category, mudi and changjing.
std::string key(const char* kind, const char* item) {
  return std::string("my_cinfo_") + kind + "_" + item;
}
}  // namespace

RefPtr<Scene> MyCollectInfoSence::createScene() {
  return sceneWithLayer<MyCollectInfoSence>();
}

RefPtr<MyCollectInfoSence> MyCollectInfoSence::create() {
  return createSenceLayer<MyCollectInfoSence>();
}

bool MyCollectInfoSence::initSence() {
  Audio& audio = current().audio();
  if (audio.isMusicPlaying()) audio.stopMusic();
  const SettingsStore& settings = current().settings();
  // The values fill Stored in the order of its members: feedback, report content, report contact,
  // user id. All four are strings, so a swapped pair would still compile and show the wrong data.
  // The empty default makes a setting that was never written count as not collected.
  const Stored stored{settings.getText("user_comment", ""), settings.getText("user_jubao_content", ""),
                      settings.getText("user_jubao_contact", ""), settings.getText("user_id", "")};
  addBackground("mycollectinfo_bg.png");
  backSprite = addSprite("btn_fallback.png", 93, 90, 1);
  // Anchored at its left edge, so the title starts at the same place whatever its length.
  addTextLabel("my_cinfo_total_title", 42, 6, 81, 0.5f)->setAnchorPoint({0, 0.5f});

  // The list has to exist before the rows are added, because addRow appends to it.
  listView = addListStrip({730, 340}, 5, 50.3f, 40);
  listView->setDirection(ui::ScrollView::Direction::Vertical);

  // The user id and the package count as collected as soon as either feedback or a report is
  // stored, whether or not the id itself is empty. The contact row also depends on the report
  // content: a stored contact without content is shown as not collected.
  static const Row rows[] = {
      {"userid", [](const Stored& s) { return !s.feedback.empty() || !s.reportContent.empty(); },
       [](const Stored& s) { return s.userId; }, false},
      {"package", [](const Stored& s) { return !s.feedback.empty() || !s.reportContent.empty(); },
       [](const Stored&) { return CommentSence::packge; }, false},
      {"yjfk", [](const Stored& s) { return !s.feedback.empty(); }, [](const Stored& s) { return s.feedback; }, false},
      {"tsjb_content", [](const Stored& s) { return !s.reportContent.empty(); },
       [](const Stored& s) { return s.reportContent; }, true},
      {"tsjb_contact", [](const Stored& s) { return !s.reportContent.empty(); },
       [](const Stored& s) { return s.reportContact; }, false},
  };
  for (const Row& row : rows) addRow(row, stored);
  return true;
}

void MyCollectInfoSence::addRow(const Row& row, const Stored& stored) {
  RefPtr<ui::Button> button = ui::Button::create("mycollectinfo_list_bg.png", "mycollectinfo_list_bg_light.png");
  button->setScale9Enabled(true);
  button->setScale(0.5f);
  RefPtr<ui::Layout> item = ui::Layout::create();
  const Size size = button->normalTextureSize();
  // The texture size is the unscaled one while the button is drawn at half scale, so the item
  // takes half of each side; a texture of 1400 by 300 would give an item of 700 by 150. With the
  // full size the rows would lie twice as far apart.
  item->setContentSize({size.width * 0.5f, size.height * 0.5f});
  // Percent positions are worked out from the item's size, so the size must be set before this and
  // before the labels are placed.
  button->setPosition(item->pointAtPercent(50, 50));
  item->addChild(button.get());

  const bool collected = row.collected(stored);
  // Positions are percentages of the item. From the second line down, captions start at x 3 and
  // their values at x 18 on the same y.
  addRowLabel(item.get(), text(key("title", row.item)), 60, 3, 85, brown);
  addRowLabel(item.get(), text("my_cinfo_left_category"), 44, 60, 85, brown);
  addRowLabel(item.get(), text(key("category", row.item)), 36, 75, 85, brown);
  addRowLabel(item.get(), text("my_cinfo_left_mudi"), 44, 3, 65, Color3B::black());
  addRowLabel(item.get(), text(key("mudi", row.item)), 36, 18, 65, Color3B::black());
  addRowLabel(item.get(), text("my_cinfo_left_changjing"), 44, 3, 50, Color3B::black());
  addRowLabel(item.get(), text(key("changjing", row.item)), 36, 18, 50, Color3B::black());
  addRowLabel(item.get(), text("my_cinfo_left_qingkuang"), 44, 3, 35, Color3B::black());
  addRowLabel(item.get(), text(collected ? "my_cinfo_qingkuang_yes" : "my_cinfo_qingkuang_no"), 36, 18, 35,
              Color3B::black());
  addRowLabel(item.get(), text("my_cinfo_left_infocontent"), 44, 3, 20, Color3B::black());
  if (!collected) {
    addRowLabel(item.get(), text("my_cinfo_infocontent_no"), 36, 18, 20, Color3B::black());
  } else if (row.wrapped) {
    // A copy is needed because string_replace edits in place. With the line breaks turned into
    // blanks, "a\nb" becomes "a b" and only the box width decides where lines wrap.
    std::string content = row.content(stored);
    string_replace(content, "\n", " ");
    RefPtr<Label> label =
        Label::createWithSystemFont(content, "Arial", 36, {1140, 200}, TextHAlignment::Left, TextVAlignment::Top);
    label->setTextColor(Color3B::black());
    // The text hangs down from its top edge, so the anchor sits near the top: 0.9 of a 200 high
    // box leaves 20 above the point, or 10 after scaling. This keeps the first line beside its
    // caption; an anchor of 0.5 would lift it by another 40.
    label->setAnchorPoint({0, 0.9f});
    label->setPosition(item->pointAtPercent(18, 20));
    label->setScale(0.5f);
    item->addChild(label.get());
  } else {
    addRowLabel(item.get(), row.content(stored), 36, 18, 20, Color3B::black());
  }
  listView->pushBackItem(item.get());
}

void MyCollectInfoSence::addRowLabel(ui::Layout* item, const std::string& labelText, float size, float x, float y,
                                     Color3B colour) {
  // The font size is given at double the shown size, since the label is scaled by 0.5 below: 36
  // appears as 18. The left anchor lets texts of different length start on one line.
  RefPtr<Label> label = Label::createWithSystemFont(labelText, "Arial", size);
  label->setTextColor(colour);
  label->setAnchorPoint({0, 0.5f});
  label->setPosition(item->pointAtPercent(x, y));
  label->setScale(0.5f);
  item->addChild(label.get());
}

bool MyCollectInfoSence::onTouchBegan(Touch* touch) {
  if (hits(backSprite, touch->location)) keyback();
  return true;
}

void MyCollectInfoSence::keyback() {
  playClick(false);
  replaceSence(MySence::createScene(), SenceTransition::FlipX);
}
