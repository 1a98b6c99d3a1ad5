// The offer file (".tvd", and the predecessor's ".dmv" for reading): its header words, and the
// reading and writing of g_Offer from and to a file on disk.
#pragma once

#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

// The four words an offer file starts with.
struct OfferFileHeader {
    UINT Magic;    // kOfferFileMagic, or kKvxOfferFileMagic for an offer saved as a KVX offer
    UINT Format;   // kOfferFileFormat
    int Version;   // kOfferFileVersion when written
    int Reserved;  // 0 when written; ignored when read
};

inline constexpr UINT kOfferFileMagic = 0x10000001;
inline constexpr UINT kKvxOfferFileMagic = 0x10000011;
inline constexpr UINT kOfferFileFormat = 0x20000002;
inline constexpr int kOfferFileVersion = 70;

// The header of the offer file last written or read.
extern OfferFileHeader g_OfferFileHeader;

// Reads g_Offer from the file at path as an offer file of g_FileOrigin: the offer is reset first,
// and reset again when the read fails, before the exception (CFileException, CArchiveException,
// ...) leaves; a refused file has shown its message by then.
void LoadOfferFile(const CString& path);

// Writes g_Offer into the file at path. The file is replaced only when all of it has been
// written; a failure leaves the previous file as it was and leaves by CFileException. An offer
// holding a text the file cannot store (a character outside Windows-1250, or a text above the
// file's limit) is refused, the file at path untouched and nothing left beside it: the user is told
// which text, and CUserException leaves.
void SaveOfferFile(const CString& path);
