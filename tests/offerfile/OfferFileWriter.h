// Offer files as the tests write them, item by item in the layout of a given format version,
// independently of the program's own writer: the offer-level items in file order with the first
// version of each, and the blocks of the offer header and of a site as older files hold them.
#pragma once

#include <functional>
#include <initializer_list>
#include <variant>
#include <vector>

#include "document/CTavrin.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"

namespace testfile {

inline constexpr unsigned kOrdinaryMagic = 0x10000001;
inline constexpr unsigned kKvxMagic = 0x10000011;
inline constexpr unsigned kFormatWord = 0x20000002;

class OfferFileWriter {
public:
    OfferFileWriter& Header(int version, unsigned magic = kOrdinaryMagic, unsigned format = kFormatWord) {
        m_ar << magic << format << version << 0;
        return *this;
    }
    OfferFileWriter& Int(int value) {
        m_ar << value;
        return *this;
    }
    OfferFileWriter& Ints(std::initializer_list<int> values) {
        for (int value : values) m_ar << value;
        return *this;
    }
    OfferFileWriter& Double(double value) {
        m_ar << value;
        return *this;
    }
    OfferFileWriter& Text(const CString& text) {
        m_ar << text;
        return *this;
    }
    OfferFileWriter& Date(const COleDateTime& date) {
        m_ar << date;
        return *this;
    }
    OfferFileWriter& Value(const CString& text) { return Text(text); }
    OfferFileWriter& Value(int value) { return Int(value); }
    OfferFileWriter& Value(const COleDateTime& date) { return Date(date); }
    OfferFileWriter& Bytes(std::initializer_list<unsigned char> bytes) {
        for (unsigned char byte : bytes) m_ar << byte;
        return *this;
    }
    std::vector<BYTE> Finish() {
        m_ar.Close();
        return m_file.Detach();
    }

private:
    CMemFile m_file;
    CArchive m_ar{&m_file, CArchive::store};
};

// One offer-level item: the first version whose files carry it, and the member it fills.
using OfferMember = std::variant<CString CTavrin::*, int CTavrin::*, COleDateTime CTavrin::*>;
struct OfferItem {
    int since;
    OfferMember member;
};

// The offer-level items in file order.
const std::vector<OfferItem>& OfferItems();

// The value the writer gives an item: its position in the list makes it unique. Ticks that name a
// negative answer are 0 and their positive partners 1, so that no date is hidden by the reader.
CString TextValue(int position);
int IntValue(const OfferItem& item, int position);
COleDateTime DateValue(int position);

// Writes an item itself and answers true, or answers false to leave the item to the list's value.
using ItemOverride = std::function<bool(const OfferMember& member, OfferFileWriter& writer)>;

// Items written with other values than the list's.
struct GivenItem {
    OfferMember member;
    std::variant<CString, int, COleDateTime> value;
};
ItemOverride With(std::vector<GivenItem> given);

// Writes the offer-level items that a file of version carries, with the values above or those of
// the override.
void WriteOfferItems(OfferFileWriter& writer, int version, const ItemOverride& override = {});
// A whole file of the offer-level items of version, ending there.
std::vector<BYTE> OfferItemsOfVersion(int version, const ItemOverride& override = {});
// Whether the member of every item that a file of version carries holds the written value.
void ExpectOfferItems(const CTavrin& offer, int version);

// The bytes the program reads as the offer (g_Offer), read through an archive.
void ReadOffer(const std::vector<BYTE>& bytes);

}  // namespace testfile
