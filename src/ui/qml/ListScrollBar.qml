// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls

// A list's scroll bar, shown whenever the list is longer than its view: the Basic style's own
// shows only while the list moves, which hides that there is more below.
ScrollBar {
    policy: size < 1.0 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
}
