/*
 * Decides the run's authority level: a level above the agent's asked for on the command line takes
 * effect only when proven with its password, and every failure falls back to agent. Prove either
 * tells the user why no password can be asked, distinguishing a missing entry from an unusable
 * password file, or runs the password dialog against the stored hash. Whatever the outcome,
 * ProveRequestedLevel then strips the switches of all other levels from the command line.
 */
#include "app/shell/AuthorityProof.h"

#include "app/shell/CDlgJelszo.h"
#include "app/shell/PasswordFile.h"
#include "app/shell/SetPasswordCommand.h"
#include "app/shell/UserLevel.h"
#include "platform/core/CommandLine.h"
#include "platform/core/MessageBox.h"

namespace {

constexpr const char* kAsAgent = "A program üzletkötői üzemmódban indul.";
constexpr const char* kNoPassword = "A(z) %s kapcsolóhoz nincs jelszó beállítva.\n%s";
constexpr const char* kThreeFailures = "Háromszor hibás jelszót adott meg.\nA program üzletkötői üzemmódban indul.";

// Why the file gives no level, and what mends it; the file's path and the command fill it in (the
// program's own command, which works wherever the program lies, beside the scripts or not). A
// file that cannot be read is nothing the command may write over: its owner is who mends it.
CString UnusableFileMessage(PasswordFileState state, const char* levelSwitch) {
    CString why;
    const char* mend = nullptr;
    const char* advice = nullptr;
    // Damaged, writable-by-others and owned-by-other files get the set-password command as their
    // remedy; an unreadable file gets advice only, and a failed read gets neither.
    switch (state) {
    case PasswordFileState::damaged:
        why = "A jelszófájl sérült:";
        mend = "A jelszó újbóli beállítása kijavítja (a többi szint ép jelszavai megmaradnak):";
        break;
    case PasswordFileState::writableByOthers:
        why = "A jelszófájlt a tulajdonosán kívül mások is írhatják, ezért a program nem fogadja el:";
        mend = "A jelszó újbóli beállítása csak a tulajdonosa számára írja újra\n"
               "(a többi szint jelszavát is újra be kell állítani):";
        break;
    case PasswordFileState::ownedByOther:
        why = "A jelszófájl egy másik felhasználó tulajdona, ezért a program nem fogadja el:";
        mend = "A jelszó újbóli beállítása ennek a felhasználónak írja újra\n"
               "(a többi szint jelszavát is újra be kell állítani):";
        break;
    case PasswordFileState::unreadable:
        why = "A jelszófájlt ez a felhasználó nem olvashatja:";
        advice = "Olvasási jogot a fájl tulajdonosa vagy a rendszergazda adhat.";
        break;
    case PasswordFileState::readFailed:
        why = "A jelszófájl olvasása nem sikerült:";
        break;
    default:
        // The default covers each remaining state, whose message names what OccupantOfPasswordFile
        // reports standing at the file's place.
        why.Format("A jelszófájl helyén %s áll:", OccupantOfPasswordFile(state));
        mend = "Törölje, majd állítsa be a jelszót:";
        break;
    }
    // Layout: reason, path, then the optional remedy line with the command, the optional advice,
    // and always the agent notice last.
    CString message = why + "\n" + PasswordFilePath() + "\n";
    if (mend) message += CString(mend) + "\n" + SetPasswordCommandLine(levelSwitch) + "\n";
    if (advice) message += CString(advice) + "\n";
    return message + kAsAgent;
}

bool Prove(UserMode level) {
    const char* levelSwitch = LevelSwitch(level);
    CString hash;
    const PasswordFileState state = FindPasswordHash(levelSwitch, hash);
    // An empty hash means no usable entry; a missing file or an intact file lacking this level's
    // entry gets the short notice, while any other state explains the file's fault.
    if (hash.IsEmpty()) {
        CString message;
        if (state == PasswordFileState::missing || state == PasswordFileState::whole)
            message.Format(kNoPassword, levelSwitch, kAsAgent);
        else
            message = UnusableFileMessage(state, levelSwitch);
        AfxMessageBox(message, MB_OK | MB_ICONWARNING);
        return false;
    }
    CDlgJelszo dialog(level, hash);
    const INT_PTR result = dialog.DoModal();
    // IDABORT reports three failed attempts; any result but IDOK, cancel included, counts as not
    // proven.
    if (result == IDABORT) AfxMessageBox(kThreeFailures, MB_OK | MB_ICONWARNING);
    return result == IDOK;
}

// Every level switch but the proven level's leaves the command line.
void KeepOnlySwitchOf(UserMode proven) {
    // The agent level has no switch in this list; when the proven level is the agent's, all three
    // switches are removed.
    for (UserMode level : {UserMode::Specialist, UserMode::SeniorSpecialist, UserMode::HeadOffice})
        if (level != proven) CommandLine::RemoveSwitch(LevelSwitch(level));
}

}  // namespace

UserMode ProveRequestedLevel() {
    const UserMode requested = RequestedUserMode();
    // An agent request skips Prove, so no message or dialog appears.
    const UserMode level = requested != UserMode::Agent && Prove(requested) ? requested : UserMode::Agent;
    // Runs after a failed proof too, so the unproven switch leaves the command line.
    KeepOnlySwitchOf(level);
    return level;
}
