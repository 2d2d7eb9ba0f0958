#pragma once

#include <QString>

// The C library's text for an errno value ("Permission denied"), in the user's locale, for
// messages that say why the system refused.
QString systemErrorText(int error);
