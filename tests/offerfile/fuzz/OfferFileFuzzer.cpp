// libFuzzer's entry to the offer-file reader.
#include "tests/offerfile/OfferFileProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    probe::ReadAnyOfferFile(data, size);
    return 0;
}
