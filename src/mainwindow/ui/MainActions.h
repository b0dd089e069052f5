#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "core/platform/qt/EditCommands.h"

// Every command of the main window as an action, and the menus, toolbar and popups that
// offer them. The window connects the actions; this only builds and names them (the edit
// commands come with their work, shared with the dialogs).
struct MainActions : edit_commands::EditActions {
    explicit MainActions(QWidget* owner);

    // "Soubor"
    QAction* novaDatabaze;
    QAction* otevrit;
    QAction* ulozit;
    QAction* ulozitJako;
    QAction* importovat;
    QAction* exportovatSeznam;
    QAction* tisk;
    QAction* flashDisk;
    QAction* cestaDatabaze;
    QAction* konec;
    // "Úpravy": the edit actions, and for the text popup only:
    QAction* vyhledatGooglem;
    // "Zobrazit"
    QActionGroup* presets;  // data: 0-3
    QAction* sloupce;
    QAction* dalsiZalozka;
    QAction* predchoziZalozka;
    QAction* nahledZaznamu;
    QActionGroup* sidebarPositions;  // data: 0, 4, 2
    QAction* stavovyRadek;
    // "Databáze"
    QAction* pridatZaznam;
    QAction* pridatAudio;
    QAction* pridatVideo;
    QAction* pridatKnihu;
    QAction* upravitZaznam;
    QAction* duplikovat;
    QAction* vymazat;
    QAction* obnovit;
    QAction* prehledPujcek;
    QAction* pujcitVratit;
    QAction* kategorie;
    QAction* klicovaSlova;
    QAction* vlastnosti;
    // "Kontakty"
    QAction* adresar;
    QAction* kontaktyNovy;
    QAction* kontaktyOtevrit;
    QAction* kontaktyUlozit;
    QAction* kontaktyUlozitJako;
    QAction* kontaktyCesta;
    QAction* novyKontakt;
    QAction* skupinyKontaktu;
    // "Zálohování"
    QAction* zalohovatDatabazi;
    QAction* obnovitDatabazi;
    QAction* automatickeZalohovaniDatabaze;
    QAction* nastaveniZalohovaniDatabaze;
    QAction* zalohovatKontakty;
    QAction* obnovitKontakty;
    QAction* automatickeZalohovaniKontaktu;
    QAction* nastaveniZalohovaniKontaktu;
    // "Nastavení"
    QAction* prihlasit;
    QAction* proxy;
    QAction* povolitZvuk;
    QAction* odkazDoporucit;
    QAction* automatickaAktualizace;
    QAction* odesilatZaznamy;
    // "Nápověda"
    QAction* oProgramu;
    QAction* obsahNapovedy;
    QAction* prirucka;
    QAction* dotazy;
    QAction* kontaktNaVyrobce;
    QAction* domovskaStranka;
    QAction* doporucitProgram;
    QAction* skrytDoporuceni;  // recommend-link popup

    QMenuBar* menuBar;
    QToolBar* toolBar;
    QMenu* popupMediaList;
    QMenu* popupText;
    QMenu* popupSloupce;
    QAction* nastaveniSloupcu;
    QAction* vychoziSloupce;
    QMenu* popupDoporuceni;

    // The preset or sidebar position action carrying that value, or null.
    QAction* preset(int index) const;
    QAction* sidebarPosition(int value) const;
};
