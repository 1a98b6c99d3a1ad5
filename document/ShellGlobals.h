// The program-wide state that the application shell sets and the offer's records, the engine and
// the output read: the authority level, the origin of the file being read, the print approval,
// the title and version texts and the current offer file.
#pragma once

#include "platform/core/CString.h"

// The authority level of the running program, chosen once at start-up.
enum class UserMode : int { Agent = 0, HeadOffice = 1, Specialist = 2, SeniorSpecialist = 4 };

// Which product wrote the offer file being read: our own ".tvd" or the predecessor's ".dmv".
enum class FileOrigin : int { OwnFile = 10, PredecessorFile = 11 };

extern UserMode g_UserMode;      // Agent until start-up has chosen the level
extern FileOrigin g_FileOrigin;  // OwnFile until a load sets it; never set back
extern int g_PrintApproved;      // 0 until a load finds the offer approved for printing
extern int g_IncludeDataExchangeInfo;  // the print dialog's data-exchange declaration box; 0 at start
extern CString g_AppTitle;       // empty until start-up
extern CString g_AppVersion;     // empty until start-up
extern CString g_OfferFilePath;  // empty until start-up
extern CString g_OfferFileName;  // "Corvalinde1.tvd" until a load or save
