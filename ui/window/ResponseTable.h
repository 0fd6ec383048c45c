#pragma once

#include "ui/window/Message.h"
#include "ui/window/Messages.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace ui {

// What a response answers to: a message number, the id of a command (the
// wParam of a WM_COMMAND from a menu or an accelerator), or the id of a child
// control whose notification arrives as a WM_COMMAND, or (in the table of a
// control's interface object) a notification code of that control.
struct ResponseKey {
    enum class Kind : std::uint8_t { Message, Command, Child, Notify };
    Kind kind = Kind::Message;
    unsigned id = 0;
    friend constexpr bool operator==(const ResponseKey&, const ResponseKey&) = default;
};

constexpr ResponseKey Message(unsigned messageId) { return {ResponseKey::Kind::Message, messageId}; }
constexpr ResponseKey Command(unsigned commandId) { return {ResponseKey::Kind::Command, commandId}; }
constexpr ResponseKey Child(unsigned controlId) { return {ResponseKey::Kind::Child, controlId}; }
constexpr ResponseKey Notify(unsigned notifyCode) { return {ResponseKey::Kind::Notify, notifyCode}; }

class TEventHandler;

// One class's table of responses, linked to the table of its base class.
// Tables are built once, by MakeResponseTable, and never change.
class ResponseTable {
public:
    using Runner = std::function<void(TEventHandler&, TMessage&)>;
    struct Entry {
        ResponseKey key;
        Runner run;
    };

    ResponseTable(const ResponseTable* base, std::vector<Entry> entries)
        : base_(base), entries_(std::move(entries))
    {
    }

    // The entry for the key in this table or, failing that, the nearest base's.
    const Entry* Find(const ResponseKey& key) const
    {
        for (const ResponseTable* table = this; table; table = table->base_)
            for (const Entry& entry : table->entries_)
                if (entry.key == key)
                    return &entry;
        return nullptr;
    }

    const ResponseTable* Base() const { return base_; }

private:
    const ResponseTable* base_;
    std::vector<Entry> entries_;
};

// One row of a class's table: a key and the member function of T that answers it.
template <class T>
struct Response {
    ResponseKey key;
    void (T::*handler)(TMessage&);
};

// The table of class T, chained to that of its direct base Base. Rows are
// member functions of T (or of its bases) taking the message record, so a
// row can never name a function of an unrelated class:
//
//     const ui::ResponseTable& TMapWindow::ClassResponses()
//     {
//         static const ui::ResponseTable table = ui::MakeResponseTable<TMapWindow, ui::TWindow>({
//             {ui::Message(ui::WM_CREATE), &TMapWindow::WMCreate},
//             {ui::Command(CM_CLOCKS), &TMapWindow::CMClocks},
//         });
//         return table;
//     }
template <class T, class Base>
ResponseTable MakeResponseTable(std::initializer_list<Response<T>> rows)
{
    static_assert(std::is_base_of_v<TEventHandler, T>, "a response table belongs to an event handler");
    static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>, "chain the table to a base class");
    std::vector<ResponseTable::Entry> entries;
    entries.reserve(rows.size());
    for (const Response<T>& row : rows) {
        auto handler = row.handler;
        entries.push_back({row.key, [handler](TEventHandler& object, TMessage& msg) {
                               (static_cast<T&>(object).*handler)(msg);
                           }});
    }
    return ResponseTable(&Base::ClassResponses(), std::move(entries));
}

// Declares a class's response table; put it in the public part of every class
// that has responses of its own, and define ClassResponses() with
// MakeResponseTable in the class's source file.
#define DECLARE_RESPONSE_TABLE()                                                        \
    static const ::ui::ResponseTable& ClassResponses();                                \
    const ::ui::ResponseTable& Responses() const override { return ClassResponses(); }

// The root of everything that receives messages through a response table.
class TEventHandler {
public:
    virtual ~TEventHandler() = default;

    // The root table is empty.
    static const ResponseTable& ClassResponses()
    {
        static const ResponseTable table(nullptr, {});
        return table;
    }
    virtual const ResponseTable& Responses() const { return ClassResponses(); }

    // Runs the response to the message from this object's table or its bases'
    // and says whether there was one. A WM_COMMAND looks for its command (from
    // a menu or accelerator) or its child control first, then for a response
    // to WM_COMMAND itself. The response may delete the object: nothing here
    // touches it after the response returns.
    bool DispatchResponse(TMessage& msg)
    {
        const ResponseTable& table = Responses();
        if (msg.Message == WM_COMMAND) {
            const auto id = static_cast<unsigned>(msg.WParam);
            const ResponseKey key = IsCommandFromControl(msg) ? Child(id) : Command(id);
            if (const ResponseTable::Entry* entry = table.Find(key)) {
                entry->run(*this, msg);
                return true;
            }
        }
        if (const ResponseTable::Entry* entry = table.Find(Message(msg.Message))) {
            entry->run(*this, msg);
            return true;
        }
        return false;
    }
};

} // namespace ui
