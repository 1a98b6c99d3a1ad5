// Control notifications, with the numbers of the Windows headers: the codes that controls send
// their parent in WM_COMMAND (buttons, edits, combo and list boxes) and in WM_NOTIFY (the common
// controls, whose codes count down from 0).
#pragma once

#include "platform/gui/WinMessages.h"

// The header that a WM_NOTIFY's lParam points to; ON_NOTIFY handlers receive lParam cast to it.
struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    // One of the WM_NOTIFY codes below.
    UINT code;
};
using LPNMHDR = NMHDR*;

namespace notification_detail {
// Wraps a negative code round to unsigned: with a 32-bit UINT, -2 becomes 0xFFFFFFFE, the value of
// NM_CLICK.
constexpr UINT Down(int value) { return static_cast<UINT>(value); }
}  // namespace notification_detail

// WM_COMMAND notifications.
inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT BN_DOUBLECLICKED = 5;
inline constexpr UINT EN_SETFOCUS = 0x0100;
inline constexpr UINT EN_KILLFOCUS = 0x0200;
inline constexpr UINT EN_CHANGE = 0x0300;
inline constexpr UINT EN_UPDATE = 0x0400;
inline constexpr UINT EN_MAXTEXT = 0x0501;
// The combo and list box codes overlap the button codes (CBN_SELCHANGE and LBN_SELCHANGE are both
// 1), so a code only has meaning together with its sending control; message-map entries match code
// and id together.
inline constexpr UINT CBN_SELCHANGE = 1;
inline constexpr UINT CBN_DBLCLK = 2;
inline constexpr UINT CBN_SETFOCUS = 3;
inline constexpr UINT CBN_KILLFOCUS = 4;
inline constexpr UINT CBN_EDITCHANGE = 5;
inline constexpr UINT CBN_EDITUPDATE = 6;
inline constexpr UINT CBN_DROPDOWN = 7;
inline constexpr UINT CBN_CLOSEUP = 8;
inline constexpr UINT CBN_SELENDOK = 9;
inline constexpr UINT LBN_SELCHANGE = 1;
inline constexpr UINT LBN_DBLCLK = 2;

// WM_NOTIFY notifications.
inline constexpr UINT NM_CLICK = notification_detail::Down(-2);
inline constexpr UINT NM_DBLCLK = notification_detail::Down(-3);
inline constexpr UINT NM_RETURN = notification_detail::Down(-4);
inline constexpr UINT NM_RCLICK = notification_detail::Down(-5);
inline constexpr UINT NM_SETFOCUS = notification_detail::Down(-7);
inline constexpr UINT NM_KILLFOCUS = notification_detail::Down(-8);
inline constexpr UINT NM_CUSTOMDRAW = notification_detail::Down(-12);
// The common controls' codes lie in separate negative bands: list view near -100, header -300,
// tree view -400, tab -550, date-time picker -750.
inline constexpr UINT LVN_ITEMCHANGING = notification_detail::Down(-100);
inline constexpr UINT LVN_ITEMCHANGED = notification_detail::Down(-101);
inline constexpr UINT LVN_ITEMACTIVATE = notification_detail::Down(-114);
inline constexpr UINT HDN_ITEMCLICK = notification_detail::Down(-302);
inline constexpr UINT TVN_SELCHANGED = notification_detail::Down(-402);
inline constexpr UINT TCN_SELCHANGE = notification_detail::Down(-551);
inline constexpr UINT TCN_SELCHANGING = notification_detail::Down(-552);
inline constexpr UINT DTN_CLOSEUP = notification_detail::Down(-753);
inline constexpr UINT DTN_DROPDOWN = notification_detail::Down(-754);
inline constexpr UINT DTN_USERSTRING = notification_detail::Down(-758);
inline constexpr UINT DTN_DATETIMECHANGE = notification_detail::Down(-759);
// These two are positive but are listed with the WM_NOTIFY codes; 0x0702 and 0x0704 stay apart
// from the WM_COMMAND edit codes, which end at 0x0501.
inline constexpr UINT EN_SELCHANGE = 0x0702;
inline constexpr UINT EN_PROTECTED = 0x0704;
