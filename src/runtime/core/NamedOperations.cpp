/*
 * Stores callables by name and turns the outcome of a call, exceptions included, into a
 * CallResult. Argument errors are only returned, while other failures are also logged.
 */
#include "runtime/core/NamedOperations.h"

#include "runtime/core/Log.h"

namespace runtime {

void NamedOperations::defineRawOperation(std::string name, Operation operation) {
    operations_[std::move(name)] = std::move(operation);
}

void NamedOperations::removeOperation(std::string_view name) {
    // The map's std::less<> lets find compare the view directly, without building a string.
    auto at = operations_.find(name);
    if (at != operations_.end()) operations_.erase(at);
}

bool NamedOperations::hasOperation(std::string_view name) const {
    return operations_.find(name) != operations_.end();
}

CallResult NamedOperations::callOperation(std::string_view name, const Args& args) {
    using Status = CallResult::Status;
    auto at = operations_.find(name);
    if (at == operations_.end())
        return {Status::NoSuchOperation, {}, "no operation named " + std::string(name)};
    // A copy: the operation may replace or remove itself while it runs.
    const Operation operation = at->second;
    // The order of the handlers matters: BadArguments and bad_any_cast both derive from
    // std::exception, so after the general handler they would end as Failed.
    try {
        return {Status::Ok, operation(args), {}};
    } catch (const BadArguments& e) {
        return {Status::BadArguments, {}, std::string(name) + ": " + e.what()};
    } catch (const std::bad_any_cast&) {
        // Reached when a raw operation casts its own arguments wrongly; typed operations rethrow a
        // bad cast in their body as runtime_error, which gives Failed.
        return {Status::BadArguments, {}, std::string(name) + ": an argument has another type"};
    } catch (const std::exception& e) {
        log::warn("operation " + std::string(name) + " failed: " + e.what());
        return {Status::Failed, {}, std::string(name) + ": " + e.what()};
    } catch (...) {
        log::warn("operation " + std::string(name) + " failed");
        return {Status::Failed, {}, std::string(name) + " failed"};
    }
}

}  // namespace runtime
