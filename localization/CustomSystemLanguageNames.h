/*
 * Pairs the listed enumerators of the language enumeration with their own spelling as text and
 * hands the pairs to ZERBIN_ENUM_NAMES. The helper macro builds one pair per line and is undefined
 * again at the end, so it does not leak into files that include this one.
 */
#pragma once
// Member names of the language enumeration, for content that names languages (dictionaries
// keyed by language). Include it wherever a field of that type is declared.
#include "engine/Fields.h"
#include "localization/CustomSystemLanguage.h"

// The text comes from the enumerator itself: Thai gives {"Thai", ...::Thai}. A name that is not in
// the enumeration therefore fails to compile, and renaming an enumerator also changes the name
// that content has to use.
#define ZERBIN_LANGUAGE_NAME(N) {#N, DoredUvuraz::LocalizationSystem::Core::CustomSystemLanguage::N}
// The type is qualified in full because the table stands outside the library's namespace. A
// language added to the enumeration needs its own line here to get a name. Hungarian is listed
// under two spellings, so keep both lines, in this order.
ZERBIN_ENUM_NAMES(DoredUvuraz::LocalizationSystem::Core::CustomSystemLanguage,
                  ZERBIN_LANGUAGE_NAME(Afrikaans),
                  ZERBIN_LANGUAGE_NAME(Arabic),
                  ZERBIN_LANGUAGE_NAME(Basque),
                  ZERBIN_LANGUAGE_NAME(Belarusian),
                  ZERBIN_LANGUAGE_NAME(Bulgarian),
                  ZERBIN_LANGUAGE_NAME(Catalan),
                  ZERBIN_LANGUAGE_NAME(Chinese),
                  ZERBIN_LANGUAGE_NAME(Czech),
                  ZERBIN_LANGUAGE_NAME(Danish),
                  ZERBIN_LANGUAGE_NAME(Dutch),
                  ZERBIN_LANGUAGE_NAME(English),
                  ZERBIN_LANGUAGE_NAME(Estonian),
                  ZERBIN_LANGUAGE_NAME(Faroese),
                  ZERBIN_LANGUAGE_NAME(Finnish),
                  ZERBIN_LANGUAGE_NAME(French),
                  ZERBIN_LANGUAGE_NAME(German),
                  ZERBIN_LANGUAGE_NAME(Greek),
                  ZERBIN_LANGUAGE_NAME(Hebrew),
                  ZERBIN_LANGUAGE_NAME(Hungarian),  // written back as Hungarian
                  ZERBIN_LANGUAGE_NAME(Hugarian),
                  ZERBIN_LANGUAGE_NAME(Icelandic),
                  ZERBIN_LANGUAGE_NAME(Indonesian),
                  ZERBIN_LANGUAGE_NAME(Italian),
                  ZERBIN_LANGUAGE_NAME(Japanese),
                  ZERBIN_LANGUAGE_NAME(Korean),
                  ZERBIN_LANGUAGE_NAME(Latvian),
                  ZERBIN_LANGUAGE_NAME(Lithuanian),
                  ZERBIN_LANGUAGE_NAME(Norwegian),
                  ZERBIN_LANGUAGE_NAME(Polish),
                  ZERBIN_LANGUAGE_NAME(Portuguese),
                  ZERBIN_LANGUAGE_NAME(Romanian),
                  ZERBIN_LANGUAGE_NAME(Russian),
                  ZERBIN_LANGUAGE_NAME(SerboCroatian),
                  ZERBIN_LANGUAGE_NAME(Slovak),
                  ZERBIN_LANGUAGE_NAME(Slovenian),
                  ZERBIN_LANGUAGE_NAME(Spanish),
                  ZERBIN_LANGUAGE_NAME(Swedish),
                  ZERBIN_LANGUAGE_NAME(Thai),
                  ZERBIN_LANGUAGE_NAME(Turkish),
                  ZERBIN_LANGUAGE_NAME(Ukrainian),
                  ZERBIN_LANGUAGE_NAME(Vietnamese),
                  ZERBIN_LANGUAGE_NAME(ChineseSimplified),
                  ZERBIN_LANGUAGE_NAME(ChineseTraditional),
                  ZERBIN_LANGUAGE_NAME(Unknown),
                  ZERBIN_LANGUAGE_NAME(Malay))
#undef ZERBIN_LANGUAGE_NAME
