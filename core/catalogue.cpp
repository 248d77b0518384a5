/*
 * Holds the fixed table of goods and answers lookups by number: a category's definition, an item's
 * texts, and the window a category belongs to. The three public lookups first check their
 * argument, hand a wrong one to RefuseMisuse, and then index a constant table directly, with no
 * search. That direct indexing depends on the order of the entries, so the compile-time checks in
 * the unnamed namespace prove the order and grouping of the category table before the program can
 * be built. The tables are constant, so calls share no changing state and may come in any order.
 */
#include "catalogue.h"

#include <array>

#include "misuse.h"

namespace kvarcelot {
namespace {

// Every text exactly as the product is sold under it, blanks included. Some letters that look
// Latin are Cyrillic: the "С" of "BTC-6300СL-BL ", the "М" of "8Мb" and "512М", the "х" of
// "2 х 3Вт"; "TWIN3X2048–1333C9" holds an en dash.
// clang-format off
constexpr std::array<CatalogueItem, kItemCount> kItems{{
    // 1 Мониторы
    {{1, 1}, "Acer", {"LCD 20\" X203Hb [1600x900,", "10000:1, 5мс, 160гор/", "160вер, TCO03]"}},
    {{1, 2}, "LG", {"LCD 22'' Flatron W2241S-BF [1680x1050, ", "DC 8000:1, 5мс, 170гор/", "170вер, TCO03]"}},
    {{1, 3}, "Nec", {"LCD 20.1\" 205WXM", "[1680x1050, 1000:1, 5мс, ", "170гор/170вер, DVI, 2x1 Вт, ", "TCO03]"}},
    {{1, 4}, "Acer", {"LCD 19\" V193HQ/HQb/HQAb ", "[1366x768, 10000:1, 5мс, ", "160гор/160вер, TCO03]"}},
    {{1, 5}, "Asus", {"LCD 18,5\" VH192D ", "[1366x768, 1000:1, 5мс, ", "170гор/160верт, TCO03]"}},
    {{1, 6}, "Asus", {"LCD 25,5\" VW266H black ", "[1920x1200, 1000:1 ", "(DC 20000:1), 2мс, 170гор/", "160вер, DVI, HDMI, SPDIF, ", "2 х 3Вт]"}},
    {{1, 7}, "Acer", {"LCD 21,5\" H223HQAbmid ", "[1920x1200, DC 20000:1, ", "2мс, 160гор/160вер, DVI, ", "HDMI, 2 х 1Вт, TCO03]"}},
    {{1, 8}, "LG", {"LCD 24\" MK241H", "[1920x1200, 1000:1 ", "(DC 3000), 2мс, 170гор/", "160вер, DVI(HDCP),", " HDMI, 2 х 2Вт]"}},
    {{1, 9}, "Acer", {"LCD 23\" V233Hbd ", "[1920x1080, DC 40000:1, 5мс, ", "160гор/160вер, DVI, TCO03]"}},
    {{1, 10}, "Acer", {"LCD 18,5\" X193HQ/HQb/", "HQAb/HQbb [1366x768, ", "10000:1, 5мс, 160гор/160вер, ", "TCO03]"}},
    // 2 Принтеры
    {{2, 1}, "HP", {"LaserJet 5200 (Q7543A ", "1200x1200 A3+ 35ppm 48Mb ", "LPT USB)"}},
    {{2, 2}, "Samsung", {"ML-1641 Laser Printer ", "(1200x600 A4 8Mb 16ppm ", "USB2.0)"}},
    {{2, 3}, "HP", {"LaserJet P1505 (CB412A ", "1200x1200 A4 24ppm 8Мb ", "USB2.0)"}},
    {{2, 4}, "Brother", {"HL-2035R (A4 2400x600dpi ", "18ppm USB2.0)"}},
    {{2, 5}, "Samsung", {"ML-2240 Laser Printer ", "(1200x600 A4 22ppm USB2.0)"}},
    {{2, 6}, "HP", {"LaserJet P1505n (CB413A ", "1200x1200 A4 24ppm 8Мb ", "USB2.0 LAN)"}},
    {{2, 7}, "HP", {"COLOR LaserJet CP2025dn ", "(CB495A 600x600dpi A4 ", "20ppm 128(384)Mb Duplex ", "LAN USB2.0)"}},
    {{2, 8}, "HP", {"COLOR LaserJet CP1215 ", "(CC376A 600x600dpi A4 ", "8(12)ppm 16Mb USB2.0)"}},
    {{2, 9}, "Samsung", {"CLP-310 Laser Printer (A4 ", "2400x600dpi 16(4)ppm 32Mb", "USB2.0)цв."}},
    {{2, 10}, "Samsung", {"CLP-315 Laser Printer (A4 ", "2400x600dpi 16(4)ppm 32Mb "}},
    // 3 Клавиатуры
    {{3, 1}, "BTC 5107 ", {"Black PS/2"}},
    {{3, 2}, "A4-Tech ", {"(KB-820) Black PS/2"}},
    {{3, 3}, "A4-Tech Keyboard ", {"(KB-28G/R) Multimedia PS/2"}},
    {{3, 4}, "A4-Tech Internet phone", {"Keyboard (KIP-900-1), Skype 7 ", "доп.клавиш, встроен.колонки,", " 2 порта USB,аудио разъемы"}},
    {{3, 5}, "Defender S Davos 770", {"металлик, мультимедиа USB"}},
    {{3, 6}, "A4-Tech Compact Multimed.", {"X-Slim Keyboard (KLS-5UP) ", "Ergo USB"}},
    {{3, 7}, "BTC-6300СL-BL ", {"Black, свет. мультимедиа, ", "слим, н/бук, USB+PS/2"}},
    {{3, 8}, "A4-Tech X-Structure Audio ", {"Multimedia Keyboard (KX-6MU)", "PS/2 + USB порт & Audio & ", "MicBTC-6300CL-R свет. ", "мультимедия слим USB/PS/2"}},
    {{3, 9}, "A4-Tech Professional Game ", {"Keyboard (X7-G600) PS2"}},
    {{3, 10}, "A4-Tech X-Slim ", {"(KLS-50) PS/2"}},
    // 4 Модемы
    {{4, 1}, "Acorp   ", {"ADSL2+ маршрутизатор", "Acorp Sprinter@ADSL LAN410", "(Annex A, 4x10/100Base-TX, ", "1xRJ11)"}},
    {{4, 2}, "ZyXEL", {"ADSL модем ZyXEL P-630S ", "EE (Annex A, 1xUSB, 1xRJ11)"}},
    {{4, 3}, "3Com  ", {"ADSL2+ маршрутизатор ", "3Com OfficeConnect (Annex ", "A, 4x10/100Base-TX, 1xRJ11, ", "802.11g (до 108Mbit/s)) ", "[3CRWDR200A-75-ME]"}},
    {{4, 4}, "ZyXEL", {"ADSL2+ модем ZyXEL ", "Prestige P-660RU2 EE ", "(Annex A+B, 1x10/100Base-TX", ", 1xUSB, 1xRJ11)"}},
    {{4, 5}, "D-Link     ", {"ADSL2+ маршрутизатор ", "D-Link DSL-2500U/BRU/DB ", "(Annex B,1x10/100Base-TX, ", "1xRJ11,QoS)"}},
    {{4, 6}, "ASUS    ", {"ADSL2+ маршрутизатор ", "ASUS WL-AM604 (Annex A+B, ", "4x10/100Base-TX, 1xRJ11)"}},
    {{4, 7}, "ZyXEL   ", {"ADSL2+ маршрутизатор ", "ZyXEL Prestige P660HWP EE ", "(Annex M, Powerline, 4x10/", "100Base-TX, 1xRJ11, 802.11g ", "(до 54Mbit/s))"}},
    {{4, 8}, "D-Link      ", {"ADSL2+ маршрутизатор ", "D-Link DSL-2500U/BRU/C(D) ", "(Annex A, 1x10/100Base-TX, ", "1xRJ11, QoS)"}},
    {{4, 9}, "ASUS   ", {"ADSL2+ маршрутизатор ", "ASUS WL-AM604g (Annex A, ", "4x10/100Base-TX, 1xRJ11, ", "802.11g (до 54Mbit/s), ", "сплиттер в комплекте)"}},
    {{4, 10}, "Acorp    ", {"ADSL2+ маршрутизатор ", "Acorp Sprinter@ADSL W422G ", "(Annex A, 4x10/100Base-TX, ", "1xRJ11, 802.11g (до 54Mbit/s), ", "сплиттер в комплекте)"}},
    // 5 Процессоры
    {{5, 1}, "Intel Pentium E5400", {"2.7 GHz 800MHz 2Mb ", "LGA775 BOX w/cooler"}},
    {{5, 2}, "AMD Phenom II", {"X4 965 3.4 GHz 8Mb Socket-", "AM3 Black Edition BOX ", "w/cooler"}},
    {{5, 3}, "Intel Core i5-750", {"2.66GHz 4.8GT/s 8Mb ", "2xDDR3-1333 LGA1156 OEM"}},
    {{5, 4}, "Intel Core i7-950", {"3.06GHz 4.8GT/s 8Mb ", "3xDDR3-1066 LGA1366 OEM"}},
    {{5, 5}, "Intel Core 2 Duo E7400", {"2.80GHz 1066MHz 3Mb", " LGA775 OEM"}},
    {{5, 6}, "Intel Pentium E6500 ", {"2.93 GHz 1066MHz 2Mb ", "LGA775 BOX w/cooler"}},
    {{5, 7}, "AMD Sempron LE-1250", {"2.2 GHz 512Kb", " Socket-AM2 OEM"}},
    {{5, 8}, "Intel Pentium E5200", {"2.5 GHz 800MHz 2Mb", " LGA775 OEM"}},
    {{5, 9}, "AMD Sempron LE-1250", {"2.2 GHz 512Kb ", "Socket-AM2 BOX w/cooler"}},
    {{5, 10}, "Intel Core 2 Quad Q9650", {"3.00GHz 1333MHz 12Mb ", "LGA775 OEM"}},
    // 6 Оперативная память
    {{6, 1}, "Qimonda", {"DIMM DDR2 512MB PC6400 ", "800MHz Qimonda"}},
    {{6, 2}, "OCZ Flex II", {"DIMM DDR3 1024MBx2 ", "PC16000 2000Mhz OCZ Flex II ", "CL8-8-8-28 ", "(OCZ3FXT20002GK)"}},
    {{6, 3}, "Qimonda", {"DIMM DDR3 1024MB PC8500 ", "1066MHz Qimonda "}},
    {{6, 4}, "Kingston", {"DIMM DDR3 2048MB ", "PC10666 1333MHz Kingston ", "[KVR1333D3N9/2G] Retail"}},
    {{6, 5}, "Corsair", {"DIMM DDR2 2048MBx2 ", "PC6400 800MHz Corsair ", "5-5-5-18 ", "[TWIN2X4096-6400C5] Retail"}},
    {{6, 6}, "Corsair", {"DIMM DDR3 2048MBx3 ", "PC12800 1600MHz Corsair ", "XMS3 9-9-9-24 ", "[TR3X6G1600C9] Retail"}},
    {{6, 7}, "Hynix", {"DIMM DDR3 1024MB ", "PC10666 1333Mhz Hynix"}},
    {{6, 8}, "Corsair", {"DIMM DDR 512MB PC3200 ", "400MHz Corsair"}},
    {{6, 9}, "Qimonda", {"DIMM SDRAM 256MB", "PC133 Qimonda"}},
    {{6, 10}, "Corsair", {"DIMM DDR3 1024MBx2 ", "PC10666 1333MHz Corsair ", "9-9-9-24 ", "[TWIN3X2048–1333C9] Retail"}},
    // 7 Материнские платы
    {{7, 1}, "ASUS", {"LGA775 P5KPL-CM G31/ICH7 ", "2xDDR2-800 PCI-E GMA3100 ", "6ch 4xSATA GLAN mATX"}},
    {{7, 2}, "Intel", {"LGA775 DQ45CB Intel ", "Q45/ICH10R 4xDDR2-800 ", "PCI-E 6ch 5xSATA RAID", "2x1394 1xeSATA GLAN ", "mATX"}},
    {{7, 3}, "ASUS", {"Socket-AM2+ M4A78 ", "AMD770/SB700 4xDDR2-", "1066 PCI-E 8ch 5xSATA ", "RAID 1xU133 1xeSATA ", "GLAN ATX"}},
    {{7, 4}, "ASRock", {"LGA775 G31M-VS G31/ICH7 ", "2xDDR2-800 PCI-E 6-ch ", "2xSATA 1xU133 LAN mATX"}},
    {{7, 5}, "ASUS", {"Socket-AM2+ M2N68-AM/", "SE/2 Geforce7025/", "nForce630a 2xDDR2-1066 ", "PCI-E 6ch 4xSATA 1xU133 ", "GLAN mATX"}},
    {{7, 6}, "ASRock", {"LGA775 G31M-S G31/ICH7 ", "2xDDR2-800 PCI-E 6-ch ", "4xSATA 1xU133 LAN mATX"}},
    {{7, 7}, "ASUS", {"LGA775 P5Q-E P45/ICH10R ", "4xDDR2-1200 3xPCI-E 8ch ", "8xSATA RAID 1xU133 ", "2xGLAN 2x1394 ATX"}},
    {{7, 8}, "ASUS", {"LGA1366 P6TD Deluxe X58/", "ICH10R 6xDDR3-2000 ", "3xPCI-E 8-ch 6xSATA RAID ", "1xU133 2x1394 1xeSATA ", "2xGLAN ATX"}},
    {{7, 9}, "MSI", {"LGA1366 X58 Pro-E X58/", "ICH10R 6xDDR3-1600 ", "3xPCI-E 8ch 7xSATA ", "RAID 1xU133 1xeSATA ", "1394 GLAN ATX"}},
    {{7, 10}, "ASUS", {"Socket-AM2+ M3A78-T ", "AMD790GX/SB750 ", "4xDDR2-1066 3xPCI-E ", "HDMI/DVI 8ch 6xSATA ", "RAID 1xU133 1xeSATA ", "2x1394 GLAN ATX"}},
    // 8 Видеокарты
    {{8, 1}, "Manli Geforce", {"AGP Manli Geforce 6200A ", "256MB 64bit DDR2 DVI D-Sub"}},
    {{8, 2}, "Asus GeForce", {"PCI-E Asus GeForce GTS ", "250 512MB 256bit DDR3 ", "[ENGTS250/HTDI/512MD3/", "A] DVI S-Video"}},
    {{8, 3}, "Asus ATI Radeon", {"PCI-E Asus ATI Radeon ", "HD4650 512MB 128bit DDR2 ", "[EAH4650/DI/512MD2] DVI ", "D-Sub HDMI"}},
    {{8, 4}, "XFX GeForce", {"PCI-E XFX GeForce GTX ", "285 1024MB 512bit DDR3 ", "DVI S-Video"}},
    {{8, 5}, "Asus GeForce", {"PCI-E Asus GeForce ", "9400GT 512MB 128bit ", "DDR2 [EN9400GT/", "SILENT/DI/512MD2]", "DVI D-Sub HDMI"}},
    {{8, 6}, "Asus ATI Radeon", {"PCI-E Asus ATI Radeon ", "HD4890 1024MB 256bit ", "DDR5 [EAH4890/HTDI/", "1GD5] DVI S-Video"}},
    {{8, 7}, "Asus GeForce", {"PCI-E Asus GeForce 9500GT ", "512MB 128bit DDR3 ", "[EN9500GT/DI/512М] DVI D-", "Sub HDMI"}},
    {{8, 8}, "Asus GeForce", {"PCI-E Asus GeForce GTS ", "250 512MB 256bit DDR3 ", "[ENGTS250/DI/512MD3/", "A] DVI D-Sub HDMI"}},
    {{8, 9}, "Palit GeForce", {"PCI-E Palit GeForce 9500GT ", "1024MB 128bit DDR2 DVI D-", "Sub HDMI"}},
    {{8, 10}, "Asus GeForce", {"PCI-E Asus GeForce GTX ", "285 1024MB DDR3", "[ENGTX285/HTDP(DI)/", "1GD3/A] DVI TV-Out"}},
    // 9 Жесткие диски
    {{9, 1}, "Hitachi", {"SATA-II 320Gb Hitachi ", "7200rpm [HDT725032VLA360/", "HDP725032GLA360/", "HDT721032SLA360] Cache ", "16MB"}},
    {{9, 2}, "Western Digital", {"SATA-II 1,5Tb Western Digital ", "5400rpm(IntelliPower) ", "[WD15EADS] 32Mb"}},
    {{9, 3}, "Hitachi", {"SATA-II 1Tb Hitachi ", "7200rpm ", "[HDT721010SLA360] ", "Cache 16MB"}},
    {{9, 4}, "Western Digital", {"SATA-II 1Tb Western Digital ", "5400rpm [WD1000FYPS] ", "16Mb Raid Edition"}},
    {{9, 5}, "Hitachi", {"SATA-II 250Gb Hitachi ", "7200rpm ", "[HDT725025VLA380/", "HDP725025GLA380/", "HDT721025SLA380] ", "Cache 8MB"}},
    {{9, 6}, "Samsung", {"SATA-II 750Gb Samsung ", "7200 [HD753LJ] Cache 32MB"}},
    {{9, 7}, "Seagate", {"IDE 80Gb Seagate 7200 ", "[ST3802110A/ST380215A]"}},
    {{9, 8}, "Western Digital", {"SATA-II 160Gb Western Digital ", "7200rpm [WD1600AAJS] ", "Cache 8MB"}},
    {{9, 9}, "Samsung", {"SATA-II 500Gb Samsung 7200", "[HD502IJ/HD502HJ] Cache ", "16MB"}},
    {{9, 10}, "Hitachi", {"SATA-II 160Gb Hitachi ", "7200rpm ", "[HDT721016SLA380] ", "Cache 8MB"}},
    // 10 Сетевые карты
    {{10, 1}, "TP-Link", {"TG-3269 10/100/1000 MBps", "PCI"}},
    {{10, 2}, "D-Link", {"DUB-E100 10/100 MBps USB"}},
    {{10, 3}, "D-Link", {"DGE-660TD 10/100/1000 ", "MBps PCMCIA"}},
    {{10, 4}, "ACorp", {"10/100 MBps PCI"}},
    {{10, 5}, "D-Link", {"DFE-690TXD 10/100 MBps ", "PCMCIA"}},
    {{10, 6}, "ASUS", {"NX1101 10/100/1000 MBps ", "PCI"}},
    {{10, 7}, "D-Link", {"DGE-528T 10/100/1000 MBps ", "PCI"}},
    {{10, 8}, "ACorp", {"10/100/1000 MBps PCI ", "[L-1000S]"}},
    {{10, 9}, "NetGear", {"GA311 10/100/1000 MBps ", "PCI"}},
    {{10, 10}, "D-Link", {"DFE-520TX 10/100 MBps PCI"}},
}};
// clang-format on

// Each row of the category table holds the category of its own number, and a window's
// categories stand together, so that CategoriesOf finds all of them as one run.
constexpr bool RunsAreWhole() {
    // Numbers count from 1 and array places from 0, so place 0 must hold category 1 and place 9
    // category 10. Category and WindowOf subtract 1 from the number and read that place without
    // looking at the number stored there, so a swapped pair of rows would otherwise give the wrong
    // category silently.
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
        // The place is cast to int so that it is compared with the signed number as the same type,
        // rather than mixing signed and unsigned values.
        if (kCategories[i].number != static_cast<int>(i) + 1) {
            return false;
        }
    }
    // Adds up the lengths of the runs found for each window. A category that stands apart from the
    // others of its window is left out of that window's run, and the total falls short.
    std::size_t inRuns = 0;
    for (SecondaryWindow window : kSecondaryWindows) {
        // A window without categories adds 0 here, so windows that show no goods can stay in the
        // list without upsetting the sum.
        inRuns += Catalogue::CategoriesOf(window).size();
    }
    // For example, if ten categories were split between two windows and one stood away from its
    // group, the runs might be 6 and 3 long: 9 is not 10, and the check fails.
    return inRuns == kCategories.size();
}
// Evaluated while compiling, so it costs nothing at run time; an edit that breaks the numbering or
// the grouping of the category table stops the build here.
static_assert(RunsAreWhole());

// The catalogue windows are the windows that hold categories, and each holds some.
constexpr bool CatalogueWindowsHoldTheCategories() {
    // Goes through all secondary windows, not just the catalogue ones, because the rule has to
    // hold in both directions: a catalogue window needs categories, and another window must have
    // none.
    for (SecondaryWindow window : kSecondaryWindows) {
        // Both sides are truth values, and they are equal exactly when the rule is broken. A
        // catalogue window with no categories gives true == true; another window that has some
        // gives false == false. In the two proper cases the sides differ and the loop goes on.
        if (IsCatalogueWindow(window) == Catalogue::CategoriesOf(window).empty()) {
            return false;
        }
    }
    return true;
}
// Keeps two separate statements of the same fact in step: what IsCatalogueWindow says and what the
// category table says. Giving a category to a different window may mean changing both.
static_assert(CatalogueWindowsHoldTheCategories());

// The shared guard of Category and WindowOf, which must call it before they index. The operation
// is the caller's qualified name, passed on so that the refusal tells which lookup was misused,
// along with the number it was given.
void RequireCategory(int category, const char* operation) {
    if (!IsCategory(category)) {
        // The callers index the table straight after this guard, so they count on a refusal not
        // coming back to them. If it did, category 0 would be read at index -1, outside the table.
        RefuseMisuse(operation, "there is no category ", category);
    }
}

}  // namespace

// The reference returned points into the constant table itself, so it stays valid for the whole
// run and the caller has nothing to free.
const CategoryDefinition& Catalogue::Category(int number) {
    RequireCategory(number, "Catalogue::Category");
    // Category 3 is read at place 2. RunsAreWhole has proved that each place holds the category
    // numbered one higher, so no search is needed.
    return kCategories[number - 1];
}

// Takes the category and the row together and refuses the pair as a whole, so a good category with
// a bad row is turned away too. The result refers to the constant table and outlives any caller.
const CatalogueItem& Catalogue::Item(ItemRef item) {
    if (!IsItem(item)) {
        // Both numbers go into the message, since either of them may be the wrong one.
        RefuseMisuse("Catalogue::Item", "there is no item (category ", item.category, ", row ",
                     item.row, ")");
    }
    // The table begins with category 1 and runs category by category, ten rows in each, so item
    // {3, 4} stands at place 2 * 10 + 3 = 23. The entry's own numbers are not compared with the
    // request here, so rows must keep this order when the table is edited.
    return kItems[ItemIndexFrom(1, item)];
}

// The reverse of CategoriesOf: from a category to the window that lists it. Each category names
// one window, so there is a single answer for every valid number.
SecondaryWindow Catalogue::WindowOf(int category) {
    RequireCategory(category, "Catalogue::WindowOf");
    // Relies on the same numbering as Category: the guard above keeps the index within the table,
    // and the compile-time check makes the entry at that place the right one.
    return kCategories[category - 1].window;
}

}  // namespace kvarcelot
