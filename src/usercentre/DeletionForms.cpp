/*
 * Describes two screens, account deletion and consent withdrawal, as layout data and leaves
 * building and driving them to FormSence. Both post the same fields to the same path and have no
 * edit boxes, so their commit button works from the start. The withdrawal screen adds two hooks:
 * afterCommit runs once the request has been handed over but before the dialog shows, and the
 * dialog's button ends the app instead of returning to MySence.
 */
#include "usercentre/DeletionForms.h"

#include "common/SenceFactory.h"
#include "engine/action/Actions.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "shell/HostActivity.h"
#include "usercentre/Hubs.h"

using namespace engine;

namespace {

// With false, the three stored texts carry box -1, so FormSence writes each as an empty string and
// then scrubs the store. With true, the stored list stays empty and no text is touched.
FormLayout deletionLayout(bool withdrawal) {
  FormLayout l;
  l.background = "del_account_bg.png";
  if (withdrawal) {
    l.titleKey = "my_btn_chtyyszc";
    l.explanationKey = "my_chtyyszc_content";
    l.explanationSize = 50;
    l.commit = {"my_btn_bg.png", 35, 10, 0.5f, "chtyyszc_btn_ok", 40};
    l.cancel = {"my_btn_bg.png", 65, 10, 0.5f, "chtyyszc_btn_cancel", 40};
    l.dialogPicture = "my_dialog_bg.png";
    l.dialogTitleKey = "chtyyszc_dialog_title";
    l.dialogButton = {"my_btn_bg.png", 50, 22, 0.5f, "chtyyszc_dialog_btn_exit", 40};
  } else {
    l.titlePicture = "del_account_title.png";
    l.explanationKey = "del_acount_content";
    l.explanationSize = 54;
    l.commit = {"del_account_btn_ok.png", 35, 10};
    l.cancel = {"comment_btn_back.png", 65, 10};
    l.dialogPicture = "del_account_dialog_bg.png";
    l.dialogButton = {"comment_btn_back.png", 50, 22, 0.9f};
    // Cleared before the request leaves, so a request that fails still leaves them cleared.
    l.stored = {{"user_comment", -1}, {"user_jubao_content", -1}, {"user_jubao_contact", -1}};
    l.scrubsStore = true;
  }
  l.path = "/app/delAccount.php";
  l.fields = {{"packge", FieldValue::Package}, {"userid", FieldValue::UserId}};
  l.clickGated = true;
  return l;
}

// Built on the first call and kept until the program ends, so the reference stays valid from one
// screen to the next.
const FormLayout& delAccountLayout() {
  static const FormLayout layout = deletionLayout(false);
  return layout;
}

const FormLayout& cheHuiLayout() {
  static const FormLayout layout = deletionLayout(true);
  return layout;
}

}  // namespace

DelAccountSence::DelAccountSence() : FormSence(delAccountLayout()) {}

RefPtr<Scene> DelAccountSence::createScene() {
  return sceneWithLayer<DelAccountSence>();
}

RefPtr<DelAccountSence> DelAccountSence::create() {
  return createSenceLayer<DelAccountSence>();
}

RefPtr<Scene> DelAccountSence::backScene() const {
  return MySence::createScene();
}

CheHuiYszcSence::CheHuiYszcSence() : FormSence(cheHuiLayout()) {}

RefPtr<Scene> CheHuiYszcSence::createScene() {
  return sceneWithLayer<CheHuiYszcSence>();
}

RefPtr<CheHuiYszcSence> CheHuiYszcSence::create() {
  return createSenceLayer<CheHuiYszcSence>();
}

// Reached by cancel or the back key only before the commit; afterwards backKeyActs refuses the key
// and the dialog's button leads to the exit.
RefPtr<Scene> CheHuiYszcSence::backScene() const {
  return MySence::createScene();
}

// The local effects do not wait for the service: consent is withdrawn on the device whatever
// becomes of the request.
void CheHuiYszcSence::afterCommit() {
  callAndroid(false);
  current().settings().setInt("appUseTime_new", 0);
}

void CheHuiYszcSence::callAndroid(bool agreed) {
  reportPrivacyDecision(agreed);
}

void CheHuiYszcSence::onDialogButton() {
  doDelayExit();
}

void CheHuiYszcSence::doDelayExit() {
  WeakRef<CheHuiYszcSence> self(this);
  // The delay runs as an action on the commit button, which is disabled by now but still in the
  // scene. The weak reference covers a screen that is gone before the 0.2 seconds are over.
  commitButton->runAction(Sequence::create({DelayTime::create(0.2f), CallFunc::create([self] {
                                              if (self) self->doDelayExitCallback();
                                            })}));
}

void CheHuiYszcSence::doDelayExitCallback() {
  current().director().end();
}
