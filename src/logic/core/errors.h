#pragma once

#include <stdexcept>
#include <string>

// A failure inside a command. Its text is what the user reads in the error box.
class AppError : public std::runtime_error {
public:
    explicit AppError(const std::string& text) : std::runtime_error(text) {}
};

// A file that cannot be read or written; the text names the path.
class FileError : public AppError {
public:
    using AppError::AppError;
};

// A failure of the result store (closed connection, missing table or column).
class StoreError : public AppError {
public:
    using AppError::AppError;
};

// A From/To choice that names no span of drawings (From after To).
class SpanError : public AppError {
public:
    using AppError::AppError;
};

// A text that should be an integer and is not.
class ConvertError : public AppError {
public:
    using AppError::AppError;
};
