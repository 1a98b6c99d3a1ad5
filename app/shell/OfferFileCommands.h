// Loading and saving offer files from the main window: what the two commands decide without any
// window, so that it can be read and tested on its own. The commands themselves are
// CTavrinDlg::OnBnClickedLoad and CTavrinDlg::OnBnClickedSave.
#pragma once

#include <optional>

#include "document/ShellGlobals.h"
#include "platform/core/CString.h"

class CTavrin;

// The most sites an offer may have; a file with more is damaged.
inline constexpr int kMaxOfferSites = 15;

// Who wrote a file chosen for loading, by its extension (blanks around it and its case do not
// matter): our own "tvd", the predecessor's "dmv"; none for any other file.
std::optional<FileOrigin> OfferFileOrigin(CString extension);

// The path a save proposes: the current file, or "Corvalinde1.tvd" in the program folder when
// there is none, with "Corvalinde1" in its file name replaced by the contracting party's name
// made fit for a file name (folder names are left alone; a name with nothing left keeps
// "Corvalinde1"), always with the extension "tvd".
CString ProposedOfferPath(const CString& currentPath, const CString& partyName);

// Notes in the offer who saves it: a specialist (bit 2), head office (bit 1, with a copy of the
// approval bit sets), anyone else (bit 0). Bits are only ever added.
void RecordSaver(CTavrin& offer);

// Whether the offer is approved for printing at the running level: some approval granted within
// that level's authority and the printing tick set.
int ComputePrintApproved(const CTavrin& offer);
