// The fixed text lists of the program. Entry 0 of a choice list stands for a choice not made and is
// shown like any other entry. A choice can come from an offer file, so read a list by a choice
// through TableAt, which answers an empty text outside the list.
#pragma once

#include <array>

// Structure of a building (index 0..17).
inline constexpr std::array<const char*, 18> g_WallMaterialNames = {
    "-",
    "tégla",
    "beton",
    "monolit vasbeton",
    "bauxitbeton",
    "panel",
    "favázas könnyűszerkezet",
    "fémvázas könnyűszerkezet",
    "kő",
    "faház",
    "vályog",
    "vert falazatú",
    "vegyes (tégla és vályog)",
    "vegyes (kő és tégla)",
    "vegyes (kő és vályog)",
    "vegyes (beton és tégla)",
    "vegyes (beton és kő)",
    "szabadban tárolt (nincs épület)",
};

// Three-state answers: not given, yes, no.
inline constexpr std::array<const char*, 3> g_YesNoTexts = {"-", "igen", "nem"};

// The specialist's site survey on the approval request, by `SiteSurveyChoice`.
inline constexpr std::array<const char*, 4> g_SiteSurveyTexts = {"üzletkötés után", "nem szükséges", "megtörtént",
                                                                 "üzletkötés előtt"};

// The addressee of the cover letter, by `AddresseeKind`.
inline constexpr std::array<const char*, 3> g_AddresseeKindTexts = {"szerződő", "közvetítő", "más"};

// The offer page's payment method and payment rule, by `PaymentMethod` and `PaymentRule`.
inline constexpr std::array<const char*, 3> g_PaymentMethodTexts = {"Inkasszó", "Csekk", "Átutalás"};
inline constexpr std::array<const char*, 3> g_PaymentRuleTexts = {"---", "Első díj", "Halasztott díjfizetés"};

// Heading rows of a site's item tables; a grid shows as many as it has columns, the first heading
// the column of row numbers. The equipment grid has nine columns and the computer grid five, so
// their last heading is never shown.
inline constexpr std::array<const char*, 13> g_SiteGridHeaders = {
    "", "Megnevezés", "Irszám", "Város", "Utca", "Épület saját", "Épület idegen", "Gépek saját",
    "Gépek idegen", "Készlet saját", "Készlet idegen", "Készpénz", "Mellékköltség",
};
inline constexpr std::array<const char*, 10> g_EquipmentGridHeaders = {
    "", "Kód", "Darab", "Vagyontárgy megnevezése", "Gy.év", "Bizt.össz.(eFt)", "Díjtétel (‰)",
    "Módosított", "Díj", "TelephelyID",
};
inline constexpr std::array<const char*, 6> g_ComputerGridHeaders = {
    "", "Darab", "Vagyontárgy megnevezése", "Gy.év", "Bizt.össz.(eFt)", "TelephelyID",
};

// Appended to the offer title by product group (0: no special package).
inline constexpr std::array<const char*, 12> g_SpecialPackageNames = {
    "",
    "élelmiszerkereskedések részére",
    "pékségek, cukrászdák részére",
    "turisztikai szálláshelyek részére",
    "vendéglátó egységek részére",
    "fodrászok, kozmetikusok részére",
    "gyógyszertárak részére",
    "ruházati- és cipőkereskedések részére",
    "plázában található üzletek részére",
    "irodaházakra és azok épületgépészetére",
    "műanyagipari cégek részére",
    "borászatok részére",
};

// Number words of the amount in words, by decimal digit.
inline constexpr std::array<const char*, 10> g_NumberWordUnits = {
    "", "egy", "kettő", "három", "négy", "öt", "hat", "hét", "nyolc", "kilenc",
};
// A tens digit standing alone (units digit 0).
inline constexpr std::array<const char*, 10> g_NumberWordTens = {
    "", "tíz", "húsz", "harminc", "negyven", "ötven", "hatvan", "hetven", "nyolcvan", "kilencven",
};
// A tens digit followed by a units word.
inline constexpr std::array<const char*, 10> g_NumberWordTensPrefix = {
    "", "tizen", "huszon", "harminc", "negyven", "ötven", "hatvan", "hetven", "nyolcvan", "kilencven",
};
