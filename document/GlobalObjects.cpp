// The document's program-wide objects. They are defined here, in one place, so that they are
// built in this order before the program starts and destroyed in the reverse order at exit. None
// of them reads another program-wide object while it is built; the clock service they ask for
// today's date is ready at any time.
#include "document/CFedlap.h"
#include "document/CKonfig.h"
#include "document/CTavrin.h"
#include "document/CZaradekAjanlat.h"
#include "document/ShellGlobals.h"

CTavrin g_Offer;
CTavrin g_SavedOffer;
CZaradekAjanlat g_ClauseTexts;
CString g_OfferFileName = "Corvalinde1.tvd";
CString g_OfferFilePath;
CString g_AppTitle;
CString g_AppVersion;
CFedlap g_CoverSheetSettings;
CKonfig g_Config;

UserMode g_UserMode = UserMode::Agent;
FileOrigin g_FileOrigin = FileOrigin::OwnFile;
int g_PrintApproved = 0;
int g_IncludeDataExchangeInfo = 0;

int& g_ApprovalFlagsA = g_Offer.ApprovalFlagsA;
int& g_ApprovalFlagsB = g_Offer.ApprovalFlagsB;
int& g_SaverFlags = g_Offer.SavedByFlags;
int& g_HeadOfficeSavedFlagsA = g_Offer.HeadOfficeFlagsA;
int& g_HeadOfficeSavedFlagsB = g_Offer.HeadOfficeFlagsB;
int& g_KvxMode = g_Offer.KvxMode;
CEngedelyezes& g_OfferApprovals = g_Offer.Approvals;
