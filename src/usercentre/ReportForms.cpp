/*
 * Describes two report forms as data and leaves their behaviour to FormSence. One function builds
 * both layouts, which differ in pictures, positions, request path and prefilled boxes. They send
 * the same four fields and write the same two settings, so the correction form opens with whatever
 * was last committed through either of them. Each class adds only its layout and the screen its
 * way back leads to.
 */
#include "usercentre/ReportForms.h"

#include "common/SenceFactory.h"
#include "shell/MenuSence.h"
#include "usercentre/Hubs.h"

using namespace engine;

namespace {

// The prefill key names the setting whose text the box starts with; the first report passes null
// and has none.
FormEditBox contentBox(float y, float k, const char* prefillKey) {
  FormEditBox box;
  box.y = y;
  box.k = k;
  box.size = {516, 216};
  box.background = "comment_editbox_bg.png";
  box.placeholderKey = "tousujubao_hit_content";
  box.placeholderSize = 25;
  box.maxLength = 500;
  box.prefillKey = prefillKey;
  return box;
}

FormEditBox contactBox(float y, float k, const char* prefillKey) {
  // Starts from the content box and overrides what differs. The placeholder size, position and
  // prefill key carry over, so a change in contentBox can reach the contact box as well.
  FormEditBox box = contentBox(y, k, prefillKey);
  box.size = {516, 60};
  box.background = "comment_editbox_contact_bg.png";
  box.placeholderKey = "tousujubao_hit_contact";
  box.maxLength = 30;
  box.singleLine = true;
  return box;
}

FormLayout reportLayout(bool correction) {
  FormLayout l;
  l.background = correction ? "comment_update_bg.png" : "comment_bg.png";
  if (correction) {
    l.titleKey = "update_acount_btn_tsjb";
    l.titleY = 76;
    // The order of the boxes is fixed: content first, contact second. The request fields and the
    // stored indices below refer to the boxes by that position.
    l.boxes = {contentBox(51, 0.8f, "user_jubao_content"), contactBox(26, 0.8f, "user_jubao_contact")};
    l.commit = {"comment_update_btn_ok.png", 30, 10};
    l.cancel = {"comment_btn_cancel.png", 70, 10};
    l.dialogPicture = "comment_update_dialog_bg.png";
    l.dialogPictureY = 50;
    l.dialogButton = {"comment_btn_back.png", 50, 40, 0.9f};
    l.path = "/app/accountUpdateTsjb.php";
  } else {
    l.titlePicture = "c_jubao_title.png";
    l.titleY = 85;
    l.boxes = {contentBox(55, 1, nullptr), contactBox(25, 1, nullptr)};
    l.commit = {"c_jubao_btn_commit.png", 35, 10};
    l.cancel = {"comment_btn_cancel.png", 65, 10};
    l.dialogPicture = "c_jubao_dialog_bg.png";
    l.dialogButton = {"comment_btn_back.png", 50, 22, 0.9f};
    l.path = "/app/addJubao.php";
  }
  l.fields = {{"packge", FieldValue::Package},
              {"comment", FieldValue::FirstBox},
              {"userid", FieldValue::UserId},
              {"contact", FieldValue::SecondBox}};
  // Each pair is a settings key and the index of the box written to it. The keys must match the
  // prefill keys of the correction form above, and MyCollectInfoSence reads the same two settings.
  l.stored = {{"user_jubao_content", 0}, {"user_jubao_contact", 1}};
  return l;
}

const FormLayout& jubaoLayout() {
  // FormSence keeps only a reference to its layout, so the layout must outlive every form. The
  // static is built once, on first use, and lasts until the program ends.
  static const FormLayout layout = reportLayout(false);
  return layout;
}

const FormLayout& tsjbLayout() {
  static const FormLayout layout = reportLayout(true);
  return layout;
}

}  // namespace

JubaoSence::JubaoSence() : FormSence(jubaoLayout()) {}

RefPtr<Scene> JubaoSence::createScene() {
  return sceneWithLayer<JubaoSence>();
}

RefPtr<JubaoSence> JubaoSence::create() {
  return createSenceLayer<JubaoSence>();
}

RefPtr<Scene> JubaoSence::backScene() const {
  return MenuSence::createScene();
}

AccountUpdateTsjbSence::AccountUpdateTsjbSence() : FormSence(tsjbLayout()) {}

RefPtr<Scene> AccountUpdateTsjbSence::createScene() {
  return sceneWithLayer<AccountUpdateTsjbSence>();
}

RefPtr<AccountUpdateTsjbSence> AccountUpdateTsjbSence::create() {
  return createSenceLayer<AccountUpdateTsjbSence>();
}

RefPtr<Scene> AccountUpdateTsjbSence::backScene() const {
  return XinXiGengZhengSence::createScene();
}
