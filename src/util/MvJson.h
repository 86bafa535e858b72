// The one way into RapidJSON. Its assertions throw std::logic_error with the assertion
// text instead of aborting, so malformed or unexpected JSON (a member of the wrong
// type, say) becomes an error the reader can report. No file includes RapidJSON
// directly; every user includes this header.
#pragma once

#include <stdexcept>

#ifdef RAPIDJSON_ASSERT
#error "RapidJSON must be included through util/MvJson.h only"
#endif
#define RAPIDJSON_ASSERT(x) \
  ((x) ? static_cast<void>(0) : throw std::logic_error("RapidJSON assertion failed: " #x))
#define RAPIDJSON_HAS_STDSTRING 1

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
