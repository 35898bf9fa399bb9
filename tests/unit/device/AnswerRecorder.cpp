/*
 * Registers the recorder's methods by name, so that answers can reach them as text.
 */
#include "tests/unit/device/AnswerRecorder.h"

ENGINE_DESCRIBE(DeviceAnswerRecorder, METHOD(GuestLogin), METHOD(onSigninSuccess), METHOD(onSigninFailed),
                METHOD(onSignout), METHOD(onRevoke), METHOD(OnGranted), METHOD(OnDenied), METHOD(OnText),
                METHOD(OnNavigation))
