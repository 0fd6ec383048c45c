#pragma once

#include "ui/dialog/Control.h"
#include "ui/dialog/TransferData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace ui {

// A dialog's transfer record, described field by field: for each field, the
// kind of data it holds and where it is. Fields of type std::array<T, N>
// stand for N fields in a row. The field types a record may use:
//
//   std::uint16_t                        check state of a check box or radio button
//   ScrollData                           range and position of a scroll bar
//   std::string                          text of a static control
//   ListData, ListData*, std::unique_ptr<ListData>     a list box's data
//   ComboData, ComboData*, std::unique_ptr<ComboData>  a drop-down list's data
//
// Any other type fails to compile. Whether the fields match the dialog's
// interface objects (one field per object that takes part, in creation order,
// each of the object's kind) is checked each time the dialog transfers.
struct TransferField {
    TransferKind kind = TransferKind::None;
    // The data itself (a pointer field is followed; a null pointer gives null).
    void* (*resolve)(void* field) = nullptr;
    void* field = nullptr;
    void* Data() const { return resolve(field); }
};

namespace detail {

template <class T>
struct TransferTraits {
    static constexpr bool supported = false;
};

template <class T, TransferKind K>
struct DirectField {
    static constexpr bool supported = true;
    static constexpr TransferKind kind = K;
    static void* Resolve(void* field) { return field; }
};

template <class Pointer, TransferKind K>
struct PointerField {
    static constexpr bool supported = true;
    static constexpr TransferKind kind = K;
    static void* Resolve(void* field)
    {
        auto& pointer = *static_cast<Pointer*>(field);
        return pointer ? static_cast<void*>(&*pointer) : nullptr;
    }
};

template <> struct TransferTraits<std::uint16_t> : DirectField<std::uint16_t, TransferKind::CheckState> {};
template <> struct TransferTraits<ScrollData> : DirectField<ScrollData, TransferKind::Scroll> {};
template <> struct TransferTraits<std::string> : DirectField<std::string, TransferKind::Text> {};
template <> struct TransferTraits<ListData> : DirectField<ListData, TransferKind::List> {};
template <> struct TransferTraits<ComboData> : DirectField<ComboData, TransferKind::Combo> {};
template <> struct TransferTraits<ListData*> : PointerField<ListData*, TransferKind::List> {};
template <> struct TransferTraits<ComboData*> : PointerField<ComboData*, TransferKind::Combo> {};
template <> struct TransferTraits<std::unique_ptr<ListData>> : PointerField<std::unique_ptr<ListData>, TransferKind::List> {};
template <> struct TransferTraits<std::unique_ptr<ComboData>>
    : PointerField<std::unique_ptr<ComboData>, TransferKind::Combo> {};

template <class T>
void AppendFields(std::vector<TransferField>& fields, T& field)
{
    static_assert(TransferTraits<T>::supported,
                  "a transfer record field must be std::uint16_t, ScrollData, std::string, "
                  "ListData or ComboData (or a pointer to one), or a std::array of them");
    fields.push_back({TransferTraits<T>::kind, &TransferTraits<T>::Resolve, &field});
}

template <class T, std::size_t N>
void AppendFields(std::vector<TransferField>& fields, std::array<T, N>& array)
{
    for (T& element : array)
        AppendFields(fields, element);
}

} // namespace detail

// The fields of a record, given as member pointers in the order of the
// dialog's interface objects.
template <class Record, class... Members>
std::vector<TransferField> DescribeTransfer(Record& record, Members Record::*... members)
{
    std::vector<TransferField> fields;
    (detail::AppendFields(fields, record.*members), ...);
    return fields;
}

// A record that is one field, or a std::array of fields.
template <class Field>
std::vector<TransferField> DescribeTransfer(Field& field)
{
    std::vector<TransferField> fields;
    detail::AppendFields(fields, field);
    return fields;
}

} // namespace ui
