#pragma once

#include <filesystem>

#include "backup/AutomaticCopies.h"
#include "contacts/TNKontakty.h"
#include "core/Clock.h"
#include "core/TNCommon.h"
#include "core/TNSetup.h"
#include "core/platform/Platform.h"
#include "document/CatalogueDocument.h"
#include "mainwindow/TNGlobal.h"
#include "users/AesGcmSecretProtector.h"
#include "users/DataLocations.h"
#include "users/Pbkdf2PasswordVerifier.h"
#include "users/TNUzivatele.h"

// The objects the running program holds, one of each. The application makes them once and
// hands references to whoever needs them; tests make their own.
struct ProgramObjects {
    ProgramObjects(const Clock& clock, Platform& platform, LocationEnvironment environment);

    const Clock& clock;
    Platform& platform;
    DataLocations locations;
    TNCommon common;
    Pbkdf2PasswordVerifier verifier;
    AesGcmSecretProtector protector;
    TNSetup setup;
    AutomaticCopies backups;  // after every successful save of the catalogue or the contacts
    TNUzivatele users;
    TNKontakty contacts;
    CatalogueDocument document;
    TNGlobal global;
    TNString referralCode;  // added to the addresses the program opens for its maker
};
