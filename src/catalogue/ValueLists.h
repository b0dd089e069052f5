/*
 * Gives each kind of value list its own class on top of ValueListOf, so the compiler refuses to
 * copy one kind into another.
 */
#pragma once

#include "catalogue/ValueList.h"

// Categories (genres), keywords, DVD regions, sound versions and subtitles.
class TNMediaKategorie final : public ValueListOf<ValueListKind::Kategorie> {};
class TNMediaKeyWords final : public ValueListOf<ValueListKind::KeyWords> {};
// This class and the two below offer no callable findByName(), since ValueListOf allows it for the
// two kinds above alone.
class TNMediaVideoRegiony final : public ValueListOf<ValueListKind::VideoRegiony> {};
class TNMediaVideoZvuky final : public ValueListOf<ValueListKind::VideoZvuky> {};
class TNMediaVideoTitulky final : public ValueListOf<ValueListKind::VideoTitulky> {};

using TNMediaJednaKategorie = ValueListEntry;
using TNMediaKeyWord = ValueListEntry;
using TNMediaVideoRegion = ValueListEntry;
using TNMediaVideoZvuk = ValueListEntry;
using TNMediaVideoJednyTitulky = ValueListEntry;
