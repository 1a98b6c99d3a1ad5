/*
 * Maps the authority levels to their command-line switches and names through kLevels. The agent
 * has no row in it, so every lookup that finds nothing falls back to the agent.
 */
#include "app/shell/UserLevel.h"

#include "platform/core/CommandLine.h"

namespace {

struct Level {
    UserMode mode;
    const char* levelSwitch;
    const char* name;
};

// In the order the level is looked for at start-up.
constexpr Level kLevels[] = {
    {UserMode::Specialist, "/szf", "Szakreferensi üzemmód"},
    {UserMode::SeniorSpecialist, "/ksz", "Kiemelt szakreferensi üzemmód"},
    {UserMode::HeadOffice, "/adm", "ZIZ üzemmód"},
};
// Kept outside kLevels because the agent has no switch.
constexpr const char* kAgentName = "Üzletkötői üzemmód";

}  // namespace

// The first row found wins: with "/szf /adm" the level is Specialist.
UserMode RequestedUserMode() {
    for (const Level& level : kLevels)
        if (CommandLine::HasSwitch(level.levelSwitch)) return level.mode;
    return UserMode::Agent;
}

const char* LevelSwitch(UserMode mode) {
    for (const Level& level : kLevels)
        if (level.mode == mode) return level.levelSwitch;
    return "";
}

CString LevelName(UserMode mode) {
    for (const Level& level : kLevels)
        if (level.mode == mode) return level.name;
    return kAgentName;
}

CString CommandLineLevelName() {
    // Unlike RequestedUserMode, this checks "/adm" first, so with "/szf /adm" it shows the
    // head-office name.
    for (UserMode mode : {UserMode::HeadOffice, UserMode::Specialist, UserMode::SeniorSpecialist})
        if (CommandLine::HasSwitch(LevelSwitch(mode))) return LevelName(mode);
    return kAgentName;
}

bool CommandLineAllowsMultipliers() {
    return CommandLine::HasSwitch(LevelSwitch(UserMode::HeadOffice)) ||
           CommandLine::HasSwitch(LevelSwitch(UserMode::SeniorSpecialist));
}
