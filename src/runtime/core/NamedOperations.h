#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace runtime {

// What a call by name gave.
struct CallResult {
    enum class Status { Ok, NoSuchOperation, BadArguments, Failed };
    Status status = Status::Ok;
    std::any value;     // the operation's result; empty when it returns nothing
    std::string error;  // for developers, when not Ok
    bool ok() const { return status == Status::Ok; }
    explicit operator bool() const { return ok(); }
};

// Thrown by an operation that cannot use the arguments it was given.
struct BadArguments : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// Operations an object offers by name, for callers that know only the name: queued calls, an
// owner asked whether it offers an operation, a property given by its name. Objects that offer
// some derive from this; callers reach it through callByName().
class NamedOperations {
  public:
    using Args = std::vector<std::any>;
    using Operation = std::function<std::any(const Args&)>;

    virtual ~NamedOperations() = default;

    // Registers (or replaces) a callable with fixed parameters. Each argument must hold
    // exactly the parameter's type (without reference and const); another count or type is
    // BadArguments.
    template <class F>
    void defineOperation(std::string name, F&& f) {
        defineRawOperation(std::move(name), typed(std::function{std::forward<F>(f)}));
    }
    // Registers an operation that takes the argument list as it comes (optional arguments).
    void defineRawOperation(std::string name, Operation operation);
    void removeOperation(std::string_view name);
    bool hasOperation(std::string_view name) const;

    // Never throws: an exception of the operation becomes Failed (and is logged).
    CallResult callOperation(std::string_view name, const Args& args = {});

  private:
    template <class T>
    static std::decay_t<T> argument(const Args& args, size_t index) {
        try {
            return std::any_cast<std::decay_t<T>>(args[index]);
        } catch (const std::bad_any_cast&) {
            throw BadArguments("argument " + std::to_string(index + 1) + " has another type");
        }
    }

    template <class R, class... A, size_t... I>
    static std::any invoke(const std::function<R(A...)>& fn, const Args& args,
                           std::index_sequence<I...>) {
        // The arguments are taken out first; a bad cast in the body is the body's failure,
        // not a bad argument.
        std::tuple<std::decay_t<A>...> values{argument<A>(args, I)...};
        try {
            if constexpr (std::is_void_v<R>) {
                std::apply(fn, std::move(values));
                return {};
            } else {
                return std::any(std::apply(fn, std::move(values)));
            }
        } catch (const std::bad_any_cast& e) {
            throw std::runtime_error(e.what());
        }
    }

    template <class R, class... A>
    static Operation typed(std::function<R(A...)> fn) {
        return [fn = std::move(fn)](const Args& args) -> std::any {
            if (args.size() != sizeof...(A))
                throw BadArguments("takes " + std::to_string(sizeof...(A)) + " arguments, not " +
                                   std::to_string(args.size()));
            return invoke(fn, args, std::index_sequence_for<A...>{});
        };
    }

    std::map<std::string, Operation, std::less<>> operations_;
};

// Calls the named operation of any object; NoSuchOperation when the object offers no
// operations at all, or none of that name.
template <class T>
CallResult callByName(T* object, std::string_view name, const NamedOperations::Args& args = {}) {
    if constexpr (std::is_base_of_v<NamedOperations, T>) {
        if (object) return object->callOperation(name, args);
    } else if constexpr (std::is_polymorphic_v<T>) {
        if (auto* ops = dynamic_cast<NamedOperations*>(object))
            return ops->callOperation(name, args);
    }
    return {CallResult::Status::NoSuchOperation,
            {},
            "no operation named " + std::string(name) + " on this object"};
}

}  // namespace runtime
