#include "app/shell/AuthorityProof.h"

#include "app/shell/CDlgJelszo.h"
#include "app/shell/PasswordFile.h"
#include "app/shell/UserLevel.h"
#include "platform/core/CommandLine.h"
#include "platform/core/MessageBox.h"

namespace {

constexpr const char* kNoPassword = "A(z) %s kapcsolóhoz nincs jelszó beállítva.\nA program üzletkötői üzemmódban indul.";
constexpr const char* kDamagedFile = "A jelszófájl (Corvalinde.pwd) nem olvasható.\nA program üzletkötői üzemmódban indul.";
constexpr const char* kThreeFailures = "Háromszor hibás jelszót adott meg.\nA program üzletkötői üzemmódban indul.";

bool Prove(UserMode level) {
    const char* levelSwitch = LevelSwitch(level);
    CString hash;
    switch (FindPasswordHash(levelSwitch, hash)) {
    case PasswordHashFound::found: break;
    case PasswordHashFound::damaged: AfxMessageBox(kDamagedFile, MB_OK | MB_ICONWARNING); return false;
    case PasswordHashFound::notSet: {
        CString message;
        message.Format(kNoPassword, levelSwitch);
        AfxMessageBox(message, MB_OK | MB_ICONWARNING);
        return false;
    }
    }
    CDlgJelszo dialog(level, hash);
    const INT_PTR result = dialog.DoModal();
    if (result == IDABORT) AfxMessageBox(kThreeFailures, MB_OK | MB_ICONWARNING);
    return result == IDOK;
}

// Every level switch but the proven level's leaves the command line.
void KeepOnlySwitchOf(UserMode proven) {
    for (UserMode level : {UserMode::Specialist, UserMode::SeniorSpecialist, UserMode::HeadOffice})
        if (level != proven) CommandLine::RemoveSwitch(LevelSwitch(level));
}

}  // namespace

UserMode ProveRequestedLevel() {
    const UserMode requested = RequestedUserMode();
    const UserMode level = requested != UserMode::Agent && Prove(requested) ? requested : UserMode::Agent;
    KeepOnlySwitchOf(level);
    return level;
}
