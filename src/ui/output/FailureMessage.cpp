/*
 * Turns a caught exception into one line of text. describe rethrows it to sort it by type, and
 * failureMessage joins the three parts, as in "Out of memory", the application title and 7.
 */
#include "ui/output/FailureMessage.h"

#include <new>
#include <system_error>

#include "platform/ApplicationTitle.h"

namespace korvel::ui {
namespace {

struct Failure {
    std::string description;
    std::string source;
    long long number;
};

// Failures of the platform carry the system's code; the others a fixed number for their kind.
constexpr long long outOfMemory = 7;
constexpr long long internalError = 51;

// `failure` must hold an exception, since rethrowing a null pointer is undefined. The handlers for
// system_error and bad_alloc stand before the one for std::exception, their base, which would
// otherwise catch both.
Failure describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::system_error& error) {
        return {error.what(), error.code().category().name(), error.code().value()};
    } catch (const std::bad_alloc&) {
        return {"Out of memory", platform::applicationTitle, outOfMemory};
    } catch (const std::exception& error) {
        return {error.what(), platform::applicationTitle, internalError};
    } catch (...) {
        return {"Unknown failure", platform::applicationTitle, internalError};
    }
}

}  // namespace

std::string failureMessage(const std::exception_ptr& failure) {
    const Failure described = describe(failure);
    return described.description + " - " + described.source + " - " + std::to_string(described.number);
}

}  // namespace korvel::ui
