/*
 * Builds the shared objects in the order the struct declares them, which matters because later
 * ones use earlier ones: the protector needs the locations, the setup needs the protector.
 */
#include "mainwindow/ProgramObjects.h"

ProgramObjects::ProgramObjects(const Clock& clk, Platform& plat, LocationEnvironment environment)
    : clock(clk),
      platform(plat),
      locations(environment),
      common(clk, plat, environment.programFolder),
      protector(locations.secretKeyFile()),
      setup(&protector),
      backups(setup, plat, clk),
      users(verifier, protector),
      contacts(common.characterOrder()),
      document(clk, common.characterOrder()),
      global(clk) {}
