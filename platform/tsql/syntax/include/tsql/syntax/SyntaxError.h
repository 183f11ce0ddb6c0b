#pragma once
// The exception raised for any error found while reading a batch, carrying SQL Server's message
// number, severity, state and the line it was found on, plus the factory functions for each message.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tsql {

// Message numbers used by the syntax layer. All but kUnsupportedConstruct are SQL Server's own.
namespace errc {
inline constexpr int kIncorrectSyntax = 102;      // Incorrect syntax near '%.*ls'.
inline constexpr int kIdentifierTooLong = 103;    // The identifier that starts with ... is too long.
inline constexpr int kUnclosedQuotation = 105;    // Unclosed quotation mark after the character string
inline constexpr int kMustBeFirstInBatch = 111;   // '%ls' must be the first statement in a query batch.
inline constexpr int kMissingEndComment = 113;    // Missing end comment mark '*/'.
inline constexpr int kDuplicateLabel = 132;       // The label ... has already been declared.
inline constexpr int kUndeclaredLabel = 133;      // A GOTO statement references the label ...
inline constexpr int kConstraintDefinition = 142; // Incorrect syntax for definition of the '%ls' constraint.
inline constexpr int kIncorrectSyntaxKeyword = 156; // Incorrect syntax near the keyword '%.*ls'.
inline constexpr int kFloatOutOfRange = 168;        // The floating point value ... is out of the range ...
inline constexpr int kNestedTooDeeply = 191;        // Some part of your SQL statement is nested too deeply.
inline constexpr int kPreviousStatementSemicolon = 319; // ... the previous statement must be terminated ...
inline constexpr int kNumberOutOfRange = 1007;          // The number ... is out of the range for numeric ...
inline constexpr int kEmptyIdentifier = 1038;           // An object or column name is missing or empty.
inline constexpr int kInvalidName = 1055;               // '...' is an invalid name because it contains ...
inline constexpr int kCursorParameter = 1051;
inline constexpr int kTooManyParameters = 180;  // There are too many parameters in this ... statement.
inline constexpr int kMixedCursorSyntax = 1049; // Mixing old and new syntax to specify cursor options ...
inline constexpr int kInvalidReturnType = 2733; // The ... data type is invalid for return values.
inline constexpr int kTooManyRaiserrorArguments = 2747; // Too many substitution parameters for RAISERROR. ...
                                                        // // Cursor parameters ... CURSOR VARYING OUTPUT.
inline constexpr int kNonBooleanCondition = 4145;       // An expression of non-boolean type specified ...
inline constexpr int kQueryTooComplex = 8621;           // The query processor ran out of stack space ...
inline constexpr int kExpressionTooComplex = 8632;      // ... An expression services limit has been reached.
inline constexpr int kMergeSemicolon = 10713; // A MERGE statement must be terminated by a semi-colon (;).
// The engine's own number for a construct of T-SQL that the engine does not implement.
inline constexpr int kUnsupportedConstruct = 50900;
} // namespace errc

class SyntaxError : public std::runtime_error {
public:
    SyntaxError(int number, int severity, int state, std::uint32_t line, std::string message);

    int number() const noexcept { return number_; }
    int severity() const noexcept { return severity_; }
    int state() const noexcept { return state_; }
    std::uint32_t line() const noexcept { return line_; }
    const std::string& message() const noexcept { return message_; }

private:
    int number_;
    int severity_;
    int state_;
    std::uint32_t line_;
    std::string message_;
};

// Factories, one per message; `near` is the token text as SQL Server quotes it.
namespace syntax_error {
SyntaxError near(std::uint32_t line, std::string_view tokenText);
SyntaxError nearKeyword(std::uint32_t line, std::string_view keyword);
SyntaxError unclosedQuotation(std::uint32_t line, std::string_view rest);
SyntaxError missingEndComment(std::uint32_t line);
SyntaxError identifierTooLong(std::uint32_t line, std::string_view identifier);
SyntaxError numberOutOfRange(std::uint32_t line, std::string_view number);
SyntaxError floatOutOfRange(std::uint32_t line, std::string_view number);
SyntaxError mustBeFirstInBatch(std::uint32_t line, std::string_view statement);
SyntaxError nestedTooDeeply(std::uint32_t line);
SyntaxError expressionTooComplex(std::uint32_t line);
SyntaxError queryTooComplex(std::uint32_t line);
SyntaxError nonBooleanCondition(std::uint32_t line, std::string_view tokenText);
SyntaxError previousStatementSemicolon(std::uint32_t line, std::string_view keyword);
SyntaxError mergeSemicolon(std::uint32_t line);
SyntaxError emptyIdentifier(std::uint32_t line);
// A delimited name holding a NUL or a unit separator (0x1F), which the catalog's keys reserve.
SyntaxError invalidName(std::uint32_t line, std::string_view identifier);
// More than 2,100 parameters in a CREATE or ALTER PROCEDURE or FUNCTION (`statement`).
SyntaxError tooManyParameters(std::uint32_t line, std::string_view statement);
// DECLARE c INSENSITIVE | SCROLL CURSOR with options of the other form after CURSOR.
SyntaxError mixedCursorSyntax(std::uint32_t line);
// A scalar function returning text, ntext or image (`type` as the message names it).
SyntaxError invalidReturnType(std::uint32_t line, std::string_view type);
// RAISERROR with more than 20 arguments after the state.
SyntaxError tooManyRaiserrorArguments(std::uint32_t line);
SyntaxError duplicateLabel(std::uint32_t line, std::string_view label);
SyntaxError undeclaredLabel(std::uint32_t line, std::string_view label);
SyntaxError unsupported(std::uint32_t line, std::string_view construct);
SyntaxError constraintDefinition(std::uint32_t line, std::string_view kind);
SyntaxError cursorParameter(std::uint32_t line);
} // namespace syntax_error

} // namespace tsql
