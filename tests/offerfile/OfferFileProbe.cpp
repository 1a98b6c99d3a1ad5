#include "tests/offerfile/OfferFileProbe.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "document/CTavrin.h"
#include "document/ShellGlobals.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/CommandLine.h"
#include "platform/core/MessageBox.h"

namespace probe {

namespace {

// Refusals show their message; here nobody reads it.
class SilentMessageBoxes : public MessageBoxService {
public:
    int Show(const CString&, UINT) override { return IDOK; }
};

constexpr const char* kModes[] = {"", "/kvx", "/adm"};

std::vector<BYTE> StoreCurrentOffer() {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    g_Offer.Serialize(ar);
    ar.Close();
    return file.Detach();
}

void ReadCurrentOffer(const BYTE* data, size_t size) {
    CMemFile file(data, static_cast<UINT>(size));
    CArchive ar(&file, CArchive::load);
    g_Offer.Serialize(ar);
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "offer file probe: %s\n", what);
    std::abort();
}

void ReadBackAsOwnFile(const std::vector<BYTE>& bytes) {
    g_FileOrigin = FileOrigin::OwnFile;
    g_Offer.ResetAll();
    try {
        ReadCurrentOffer(bytes.data(), bytes.size());
    } catch (const CException&) {
        Fail("a written offer does not read back");
    }
}

// A read offer, written and read back as an own file, is an offer that the program writes and
// reads back unchanged, byte for byte. (The first write may still differ from the second: it
// carries what the read of an older file keeps, such as the old discount bits.)
void CheckWrittenOfferReadsBack() {
    ReadBackAsOwnFile(StoreCurrentOffer());
    const std::vector<BYTE> written = StoreCurrentOffer();
    auto stored = std::make_unique<CTavrin>();
    stored->CopyFrom(g_Offer);
    ReadBackAsOwnFile(written);
    stored->LoadVersion = g_Offer.LoadVersion;
    if (g_Offer.DiffersFrom(*stored)) Fail("a written offer reads back as another offer");
    if (StoreCurrentOffer() != written) Fail("a written offer is written again as other bytes");
}

}  // namespace

void ReadAnyOfferFile(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    SilentMessageBoxes boxes;
    ScopedService<MessageBoxService> quiet(boxes);
    g_FileOrigin = (data[0] & 1) ? FileOrigin::PredecessorFile : FileOrigin::OwnFile;
    CommandLine::Set("corvalinde", kModes[(data[0] >> 1) % 3]);
    g_Offer.ResetAll();
    try {
        ReadCurrentOffer(data + 1, size - 1);
    } catch (const CException&) {
        g_Offer.ResetAll();  // as the load command does
        return;
    }
    CheckWrittenOfferReadsBack();
}

}  // namespace probe
