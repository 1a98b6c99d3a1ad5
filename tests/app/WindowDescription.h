// The main window as the person sees it, one line per control of every page, so that the window
// reached by two routes (a new run that loaded an offer, a run that showed other offers first) can
// be compared control by control.
#pragma once

#include <string>
#include <vector>

#include "ControlDescription.h"
#include "app/pages/COfferPage.h"
#include "app/shell/CTavTabCtrl.h"
#include "app/shell/CTavrinDlg.h"
#include "platform/gui/qt/WindowRecord.h"

namespace control_description {

// The tabs, the selected one, the focus, every page's scroll position, every control of every page
// and the main window's own controls (the premium label the pages write into).
inline std::vector<std::string> DescribeWindow(CDialog& window) {
    CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
    std::vector<std::string> lines;
    std::string tabTexts;
    for (int i = 0; i < tabs.GetItemCount(); ++i) tabTexts += tabs.GetItemText(i).Utf8() + "|";
    lines.push_back("tabs " + tabTexts + " selected " + std::to_string(tabs.GetCurSel()));
    // The control that has the focus within the window (or gets it when the window is active).
    const HWND focus = HWND__::Owning(window.m_hWnd->widget->focusWidget());
    std::string focusLine = "focus " + (focus ? std::to_string(focus->id) : std::string("none"));
    for (int index = 0; index < tabs.GetPageCount(); ++index)
        if (focus && tabs.GetPage(index)->m_hWnd->widget->isAncestorOf(focus->widget)) focusLine += " on page " + std::to_string(index);
    lines.push_back(focusLine);
    for (int index = 0; index < tabs.GetPageCount(); ++index) {
        CWnd& page = *tabs.GetPage(index);
        lines.push_back("page " + std::to_string(index) + (page.IsWindowVisible() ? " shown" : " hidden") + " scrolled " +
                        std::to_string(page.GetScrollPos(SB_VERT)));
        DescribeTree(*page.m_hWnd->widget, lines);
    }
    for (QObject* child : window.m_hWnd->widget->children())
        if (HWND record = HWND__::Of(child); record && record != tabs.m_hWnd) lines.push_back("main " + Describe(record));
    return lines;
}

// The lines of two descriptions that differ, at most `most` of them, each with both texts.
inline std::vector<std::string> Differences(const std::vector<std::string>& expected, const std::vector<std::string>& seen,
                                            size_t most = 20) {
    std::vector<std::string> found;
    if (expected.size() != seen.size())
        found.push_back("lines: " + std::to_string(expected.size()) + " against " + std::to_string(seen.size()));
    for (size_t line = 0; line < std::min(expected.size(), seen.size()) && found.size() < most; ++line)
        if (expected[line] != seen[line])
            found.push_back("line " + std::to_string(line) + "\n  expected: " + expected[line] + "\n  seen:     " + seen[line]);
    return found;
}

}  // namespace control_description
