// The KVX mode of an offer: one site, a shopping centre ("5200" Pláza), with the extra choices of
// four lists unlocked by approval bits 25 to 28. This is the document's side of the main window's
// "KVX" box.
#pragma once

class CTavrin;

enum class KvxChange {
    Refused,        // not one site, the mode was off: nothing changed
    RefusedAndOff,  // not one site, the mode was on: it is switched off
    On,
    Off,
};

// Switches the offer's KVX mode over. An offer that has not exactly one site is refused, and its
// mode ends up off, also when it was on. While the mode is off, bits 25 to 28 are the approvals'
// own, and a refusal leaves them.
KvxChange ToggleKvxMode(CTavrin& offer);
