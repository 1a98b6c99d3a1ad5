// What the offer-file tests share: a new current offer, an own file, and helpers to store the
// offer and to read bytes that end early.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "document/CTavrin.h"
#include "document/ShellGlobals.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/CommandLine.h"

class OfferFileTest : public ::testing::Test {
protected:
    void SetUp() override { Restore(); }
    void TearDown() override { Restore(); }

    static void SetSwitches(const char* switches) { CommandLine::Set("corvalinde", switches); }

    // The current offer as the program writes it.
    static std::vector<BYTE> StoreOffer() {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        g_Offer.Serialize(ar);
        ar.Close();
        return file.Detach();
    }

    // Reads bytes that hold only the start of an offer: the read ends at the end of the bytes, and
    // the offer keeps what was read before. Returns the cause of the archive exception.
    static int ReadStartOfOffer(const std::vector<BYTE>& bytes) {
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);
        try {
            g_Offer.Serialize(ar);
        } catch (const CArchiveException& e) {
            return e.m_cause;
        }
        ADD_FAILURE() << "the read did not stop";
        return CArchiveException::none;
    }

private:
    static void Restore() {
        g_Offer.ResetAll();
        g_Offer.LoadVersion = 0;
        g_FileOrigin = FileOrigin::OwnFile;
        SetSwitches("");
    }
};
