#pragma once

// Tells the host activity whether the user agreed to the privacy policy: the activity object
// from its static rtnActivity, then its isUserAgreeYszc(agreed). Failed lookups are ignored.
void reportPrivacyDecision(bool agreed);
