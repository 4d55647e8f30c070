/*
 * Checks how the settings move between a key-and-text store and their typed holders. An in-memory
 * store is filled by hand or left empty, loadSettei or loadSettei2 turns its texts into values,
 * and the tests compare those with the defaults, limits and start-up corrections. The save
 * functions run the other way, and a second load proves that the written text reads back as the
 * same values. Small parsers and formatters for semicolon lists, flags and numbers are checked
 * directly. Each test builds its own store, so they share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "settings/settei.h"
#include "settings/settings_store.h"

using namespace kenmora;

// With no key present, a value can only come from the fallback inside the loader, so this list
// pins those fallbacks. A changed default shows up here first. Flags and numbers are mixed because
// several switches are held as integers or texts rather than as bool.
TEST(Settei, EmptyStoreGivesEveryDefault) {
    MemorySettingsStore st;
    const SetteiData s = loadSettei(st, "/opt/orvane");
    EXPECT_EQ(s.Settei0, 0);
    EXPECT_EQ(s.Settei1, 0);
    EXPECT_EQ(s.Settei2, 13000);
    EXPECT_EQ(s.Settei3, 10600);
    EXPECT_EQ(s.Settei4, 0);
    // The four folder settings have no fixed default: they take the directory passed as the second
    // argument. EDrive further down does not follow them and stays empty.
    EXPECT_EQ(s.datadrive, "/opt/orvane");
    EXPECT_EQ(s.dxfdrive, "/opt/orvane");
    EXPECT_EQ(s.weedrive, "/opt/orvane");
    EXPECT_EQ(s.wallstatdatadrive, "/opt/orvane");
    EXPECT_FALSE(s.FormNameChk);
    EXPECT_EQ(s.DfGrid, 1820);
    EXPECT_TRUE(s.GRIDONCHK);
    EXPECT_FALSE(s.GRIDinsatuCHK);
    EXPECT_EQ(s.GridColor, 0);
    EXPECT_TRUE(s.GRIDColorUpCHK);
    EXPECT_EQ(s.Gosa, 200);
    EXPECT_EQ(s.NanameGosa, 300);
    EXPECT_EQ(s.SakuzuGosa, 20);
    EXPECT_EQ(s.HyojiZahyo, 15000);
    EXPECT_EQ(s.HyojunBairitu, 2);
    EXPECT_EQ(s.ZoomBaiRitu, 4);
    EXPECT_EQ(s.ScaleHyoji, 0);
    EXPECT_TRUE(s.IdoKakuninCHK);
    EXPECT_TRUE(s.JuhukuUMUChk);
    EXPECT_TRUE(s.KyoyoHensinChk);
    EXPECT_EQ(s.Ykiten, 150);
    EXPECT_EQ(s.Ytaka, 200);
    EXPECT_EQ(s.Yhaba, 200);
    EXPECT_EQ(s.Ybunkatu, 15);
    EXPECT_EQ(s.KabeNyoryokuNO, 8);
    EXPECT_TRUE(s.SubPanelHyoji);
    EXPECT_EQ(s.SitumeiHyoHaba, 3);
    EXPECT_FALSE(s.TextSentakuChk);
    EXPECT_EQ(s.EDrive, "");
    EXPECT_FALSE(s.FozonHenkoChk);
    EXPECT_TRUE(s.FozonHenkoChk2);
    EXPECT_TRUE(s.FileHozonChk);
    EXPECT_FALSE(s.JidoHozonChk);
    EXPECT_EQ(s.JidoHozonTime, 10);
    EXPECT_EQ(s.insatu, "");
    EXPECT_EQ(s.InsatuFont, "ＭＳ 明朝");
    EXPECT_EQ(s.DATEinsatuCHK, 1);
    EXPECT_EQ(s.DATEinsatu, 0);
    EXPECT_FALSE(s.BalPriChk);
    EXPECT_FALSE(s.KabeHotomeChk);
    EXPECT_FALSE(s.KabeIroChk);
    EXPECT_EQ(s.KisoSiyoPrnChk, 0);
    EXPECT_EQ(s.JibanHYojiChk, 0);
    EXPECT_FALSE(s.KetaHyojiChk);
    EXPECT_FALSE(s.DFGaisyuChk);
    EXPECT_EQ(s.DxfHasiraHaba, 100);
    EXPECT_EQ(s.DxfCADType, 1);
    EXPECT_EQ(s.DxfMojiSu, 10);
    EXPECT_TRUE(s.DFRenkabe);
    EXPECT_EQ(s.KeijoWarimasiChk, 1);
    EXPECT_EQ(s.KaikoKijunTairyokuChk, 1);
    // The checked elements run from 1 to 3, matching the digit at the end of the keys, as in
    // UtinoriKabeTaka2. Starting the loop at 0 would test an element that has no such key here.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(s.UtinoriKabeTaka[k], 3);
    EXPECT_EQ(s.HDhyojiChk, "1;1;1;1;1;1;");
    EXPECT_EQ(s.SyokiGosei1, "1;1;1;1");
    EXPECT_EQ(s.SyokiGosei2, "1;1;1;1");
    EXPECT_FALSE(s.JokaiChk1);
    EXPECT_EQ(s.KaisyuHyojiNO, "0");
    EXPECT_EQ(s.XJikumei, 0);
    EXPECT_EQ(s.YJikumei, 0);
    EXPECT_EQ(s.SinGenten, 0);
    EXPECT_TRUE(s.L1HasiraCHK);
    EXPECT_TRUE(s.NSUJIKAICHK);
    EXPECT_TRUE(s.TantyuKeisanCHK);
    EXPECT_FALSE(s.TSBairitudataChk);
    EXPECT_EQ(s.TSdataChk1, 0);
    EXPECT_EQ(s.TSdataChk2, 0);
    EXPECT_EQ(s.TSdataChk3, 0);
    EXPECT_FALSE(s.RekkaTeigenChk);
    EXPECT_TRUE(s.Jusoku31Chk);
    EXPECT_EQ(s.kanamono[0], "短ほぞ差し、かすがい打");
    EXPECT_EQ(s.kanamono[1], "長ほぞ差し込み栓打、Ｌ字形かど金物くぎCN65×5本");
    EXPECT_EQ(s.kanamono[9], "15kN用引き寄せ金物×2枚");
    EXPECT_EQ(s.kanamono[10], "");
    EXPECT_TRUE(s.TyuiHyojiKaisu4);
    EXPECT_EQ(s.TyuiHyojiKaisu6, 3);
    EXPECT_EQ(s.TyuiHyojiKaisu7, 3);
    EXPECT_EQ(s.TyuiHyojiKaisu8, 3);
    EXPECT_EQ(s.Mkai, 4);
    EXPECT_EQ(s.insatu3, 0);
    EXPECT_EQ(s.KitenHyoji, 0);
    // OPTION1 and OPTION2 are kept as the text True, not as a bool, so code that compares them has
    // to compare strings.
    EXPECT_EQ(s.OPTION1, "True");
    EXPECT_EQ(s.OPTION2, "True");
    EXPECT_EQ(s.DXF_GentenIchi, 4);
    EXPECT_EQ(s.RirekiW, 8280);
    EXPECT_EQ(s.RirekiH, 3840);
    EXPECT_EQ(s.DanperBairitu, "");
    EXPECT_EQ(st.size(), 0u);  // reading writes nothing

    // loadSettei2 has fallbacks of its own: slots 16 and 19 begin with an era name, while slots 1
    // and 15 begin empty.
    const Settei2Data d = loadSettei2(st);
    EXPECT_EQ(d.Gijutu[1], "");
    EXPECT_EQ(d.Gijutu[15], "");
    EXPECT_EQ(d.Gijutu[16], "令和");
    EXPECT_EQ(d.Gijutu[19], "令和");
}

// Each stored text stands for one reading rule, and the keys do not share a single rule.
// Lower-case true switches GRIDONCHK on but leaves SubPanelHyoji off, so moving a key to another
// conversion can change how an existing store is read.
TEST(Settei, TextFormsAndStartUpCorrections) {
    MemorySettingsStore st;
    st.write("Settei", "SubPanelHyoji", "true");
    st.write("Settei", "GRIDONCHK", "true");
    st.write("Settei", "KyoyoHensinChk", "0");
    st.write("Settei", "IdoKakuninCHK", "garbage");  // does not convert: a fresh holder stays false
    // Only datadrive loses its trailing backslash. The same ending on dxfdrive is kept, so code
    // that joins a file name to these folders meets both forms.
    st.write("Settei", "datadrive", "C:\\data\\");
    st.write("Settei", "dxfdrive", "C:\\dxf\\");
    // Both switches are stored as True, yet the first one comes back false. The stored text alone
    // therefore does not decide FozonHenkoChk.
    st.write("Settei", "FozonHenkoChk", "True");
    st.write("Settei", "FozonHenkoChk2", "True");
    // The number at the front is taken and the unit after it dropped, so 250mm gives 250.
    st.write("Settei", "NanameGosa", "250mm");
    st.write("Settei", "HDhyojiChk", "1;0;1;1;0;1;");
    const SetteiData s = loadSettei(st, "/opt/orvane");
    EXPECT_FALSE(s.SubPanelHyoji);
    EXPECT_TRUE(s.GRIDONCHK);
    EXPECT_FALSE(s.KyoyoHensinChk);
    // The default of true applies to an absent key only. A key that is present but unreadable
    // gives false, which is why the two cases must not be merged.
    EXPECT_FALSE(s.IdoKakuninCHK);
    EXPECT_EQ(s.datadrive, "C:\\data");
    EXPECT_EQ(s.dxfdrive, "C:\\dxf\\");
    EXPECT_FALSE(s.FozonHenkoChk);
    EXPECT_EQ(s.NanameGosa, 250);
    EXPECT_EQ(parseHDhyojiChk(s.HDhyojiChk), (std::array<int16_t, 6>{1, 0, 1, 1, 0, 1}));
}

// One table covers low, high, empty and negative texts. Limits are not uniform: SakuzuGosa turns
// -5 into its default 20 but 60 into its upper limit 50, and HyojiZahyo drops the sign first, so
// -12000 gives 12000. Gosa is rounded half to even, 50.5 to 50 and 51.5 to 52. JidoHozonTime takes
// 10 for zero, negative or empty text, yet keeps a tiny positive fraction.
TEST(Settei, ValuesAreClampedToWhatTheDialogAllows) {
    struct {
        const char* key;
        const char* stored;
        double expected;
        // A plain function pointer is enough because the lambdas capture nothing. Returning double
        // lets fields of different types share one expected column.
        double (*get)(const SetteiData&);
    } cases[] = {
        {"SakuzuGosa", "", 20, [](const SetteiData& s) { return s.SakuzuGosa; }},
        {"SakuzuGosa", "60", 50, [](const SetteiData& s) { return s.SakuzuGosa; }},
        {"SakuzuGosa", "-5", 20, [](const SetteiData& s) { return s.SakuzuGosa; }},
        {"SakuzuGosa", "35.5", 35.5, [](const SetteiData& s) { return s.SakuzuGosa; }},
        {"Gosa", "49.9", 50, [](const SetteiData& s) { return double(s.Gosa); }},
        {"Gosa", "50.5", 50, [](const SetteiData& s) { return double(s.Gosa); }},
        {"Gosa", "51.5", 52, [](const SetteiData& s) { return double(s.Gosa); }},
        {"HyojiZahyo", "-12000", 12000, [](const SetteiData& s) { return s.HyojiZahyo; }},
        {"HyojiZahyo", "10000", 10000, [](const SetteiData& s) { return s.HyojiZahyo; }},
        {"HyojiZahyo", "9000", 10000, [](const SetteiData& s) { return s.HyojiZahyo; }},
        {"JidoHozonTime", "0", 10, [](const SetteiData& s) { return s.JidoHozonTime; }},
        {"JidoHozonTime", "", 10, [](const SetteiData& s) { return s.JidoHozonTime; }},
        {"JidoHozonTime", "-5", 10, [](const SetteiData& s) { return s.JidoHozonTime; }},
        {"JidoHozonTime", "15", 15, [](const SetteiData& s) { return s.JidoHozonTime; }},
        // A fraction of a minute is kept: 0.4 saves every 24 seconds.
        {"JidoHozonTime", "1e-300", 1e-300, [](const SetteiData& s) { return s.JidoHozonTime; }},
        {"JidoHozonTime", "0.4", 0.4, [](const SetteiData& s) { return s.JidoHozonTime; }},
        {"JidoHozonTime", "2.6", 2.6, [](const SetteiData& s) { return s.JidoHozonTime; }},
        {"JidoHozonTime", "1e300", 32767, [](const SetteiData& s) { return s.JidoHozonTime; }},
        {"DfGrid", "0", 1820, [](const SetteiData& s) { return s.DfGrid; }},
        {"DfGrid", "910.55", 910.55, [](const SetteiData& s) { return s.DfGrid; }},
        {"Ybunkatu", "0", 5, [](const SetteiData& s) { return double(s.Ybunkatu); }},
        {"Ybunkatu", "7.5", 7.5, [](const SetteiData& s) { return double(s.Ybunkatu); }},
        {"DxfMojiSu", "12.5", 12.5, [](const SetteiData& s) { return double(s.DxfMojiSu); }},
        {"Ykiten", "3", 10, [](const SetteiData& s) { return s.Ykiten; }},
        {"Ytaka", "99", 100, [](const SetteiData& s) { return s.Ytaka; }},
        {"Yhaba", "-1", 100, [](const SetteiData& s) { return s.Yhaba; }},
        {"NanameGosa", "-3", 0, [](const SetteiData& s) { return s.NanameGosa; }},
        {"DxfMojiSu", "-20", 5, [](const SetteiData& s) { return double(s.DxfMojiSu); }},
        {"DxfHasiraHaba", "-120", 120, [](const SetteiData& s) { return s.DxfHasiraHaba; }},
        {"ZoomBaiRitu", "9", 6, [](const SetteiData& s) { return double(s.ZoomBaiRitu); }},
        {"ScaleHyoji", "-7", -4, [](const SetteiData& s) { return double(s.ScaleHyoji); }},
        {"HyojunBairitu", "0", 1, [](const SetteiData& s) { return double(s.HyojunBairitu); }},
        {"GridColor", "5", 3, [](const SetteiData& s) { return double(s.GridColor); }},
        {"SitumeiHyoHaba", "12", 6, [](const SetteiData& s) { return double(s.SitumeiHyoHaba); }},
        {"UtinoriKabeTaka2", "0.8", 1, [](const SetteiData& s) { return s.UtinoriKabeTaka[2]; }},
        {"Settei2", "99999", 99999, [](const SetteiData& s) { return double(s.Settei2); }},
        // Nothing beyond the program's limits: the settings dialog keeps the same.
        {"DfGrid", "1e300", 10000, [](const SetteiData& s) { return s.DfGrid; }},
        {"HyojiZahyo", "-1e300", 1e7, [](const SetteiData& s) { return s.HyojiZahyo; }},
        {"Ykiten", "1e300", 10000, [](const SetteiData& s) { return s.Ykiten; }},
        {"Ybunkatu", "30000", 1000, [](const SetteiData& s) { return double(s.Ybunkatu); }},
        {"DxfHasiraHaba", "-1e300", 10000, [](const SetteiData& s) { return s.DxfHasiraHaba; }},
        {"UtinoriKabeTaka3", "1e300", 10, [](const SetteiData& s) { return s.UtinoriKabeTaka[3]; }},
        {"Gosa", "30000", 10000, [](const SetteiData& s) { return double(s.Gosa); }},
    };
    for (auto& c : cases) {
        // A new store for each case keeps one key's text from reaching the next case, so the other
        // settings stay at their defaults.
        MemorySettingsStore st;
        st.write("Settei", c.key, c.stored);
        EXPECT_EQ(c.get(loadSettei(st, "")), c.expected) << c.key << " = \"" << c.stored << "\"";
    }
}

// loadModelDefaults overlays stored values on a holder that already has contents, unlike
// loadSettei, which starts from a new one. The keys are written after the first load, so the new
// values can only come from the second reading.
TEST(Settei, ModelDefaultsAreReReadAtEveryReset) {
    MemorySettingsStore st;
    SetteiData s = loadSettei(st, "");
    st.write("Settei", "XJikumei", "4");
    st.write("Settei", "JokaiChk1", "True");
    st.write("Settei", "RekkaTeigenChk", "neither");  // keeps the previous value
    st.write("Settei", "kanamono10", "特注金物");
    // The flag loads as false from the empty store, so it is set to true by hand. Finding it true
    // afterwards proves that the unreadable text left the earlier value alone, where loadSettei
    // would give false for such text.
    s.RekkaTeigenChk = true;
    loadModelDefaults(st, s);
    EXPECT_EQ(s.XJikumei, 4);
    EXPECT_TRUE(s.JokaiChk1);
    EXPECT_TRUE(s.RekkaTeigenChk);
    EXPECT_EQ(s.kanamono[10], "特注金物");
}

TEST(Settei, FactorAndFlagTexts) {
    EXPECT_EQ(parseSyokiGosei("1;1;1;1", 0.7), (std::array<double, 4>{1, 1, 1, 1}));
    // The second argument replaces each factor of 0, so the first and third parts become 0.7. A
    // part without its leading zero, .8, reads as 0.8.
    EXPECT_EQ(parseSyokiGosei("0;.8;0;1.2", 0.7), (std::array<double, 4>{0.7, 0.8, 0.7, 1.2}));
    // Parts absent from the end take the default as well, so a text with two parts still fills
    // four factors.
    EXPECT_EQ(parseSyokiGosei("0;0", 1), (std::array<double, 4>{1, 1, 1, 1}));
    // A factor of 0 or less takes the default, and none is beyond the program's limit.
    EXPECT_EQ(parseSyokiGosei("-3;1e300;.8;-0", 0.7), (std::array<double, 4>{0.7, 10, 0.8, 0.7}));
    // The formatter leaves out the zero before the point, also after a minus sign, where -0.5
    // becomes -.5. The parser has to accept that form, since this is the text that gets stored.
    EXPECT_EQ(formatSyokiGosei({0.7, 0.7, 0.7, 0.7}), ".7;.7;.7;.7");
    EXPECT_EQ(formatSyokiGosei({0.7, 0.7, 1, 1}), ".7;.7;1;1");
    EXPECT_EQ(formatSyokiGosei({1.25, -0.5, 2, 0.05}), "1.25;-.5;2;.05");
    // This list ends in a semicolon and the factor list does not. The stored texts differ in the
    // same way, so the two formatters are not interchangeable.
    EXPECT_EQ(formatHDhyojiChk({1, 1, 0, 1, 1, 1}), "1;1;0;1;1;1;");
    EXPECT_EQ(parseHDhyojiChk("1;1;0;1;1;1;"), (std::array<int16_t, 6>{1, 1, 0, 1, 1, 1}));
    // Empty text means six cleared flags here. The default of six set flags belongs to loadSettei
    // and applies when the key is absent.
    EXPECT_EQ(parseHDhyojiChk(""), (std::array<int16_t, 6>{0, 0, 0, 0, 0, 0}));
    // Case is ignored and a number counts as true when it is not zero, so -1 is true. Text that is
    // neither gives no value at all, which leaves the caller to choose between a default and the
    // previous value.
    EXPECT_EQ(settingBool("FALSE"), false);
    EXPECT_EQ(settingBool("-1"), true);
    EXPECT_EQ(settingBool("0"), false);
    EXPECT_EQ(settingBool(""), std::nullopt);
    EXPECT_EQ(settingBool("yes"), std::nullopt);
    EXPECT_EQ(settingText(1820.0), "1820");
    // The leading zero stays here, in contrast to formatSyokiGosei, which would write .7 for the
    // same number.
    EXPECT_EQ(settingText(0.7), "0.7");
}

// The changed fields differ from their defaults, so a key that was not written would show up on
// reading as the default. The stored texts are checked too, because a save and a load that agreed
// on a wrong form would still pass a pure round trip.
TEST(Settei, DialogKeysWrittenAndReadBack) {
    MemorySettingsStore st;
    SetteiData s = loadSettei(st, "");
    s.DfGrid = 910;
    s.SakuzuGosa = 35.5;
    s.FormNameChk = true;
    s.GRIDONCHK = false;
    s.XJikumei = 2;
    s.InsatuFont = "ＭＳ ゴシック";
    s.SyokiGosei1 = formatSyokiGosei({0.7, 0.7, 0.8, 0.8});
    s.UtinoriKabeTaka[3] = 2.75;
    s.kanamono[3] = "羽子板ボルト";
    s.SubPanelHyoji = false;
    s.TSdataChk2 = 1;
    saveSetteiDialog(s, st);
    EXPECT_EQ(*st.value("Settei", "DfGrid"), "910");
    EXPECT_EQ(*st.value("Settei", "GRIDONCHK"), "False");
    EXPECT_EQ(*st.value("Settei", "SyokiGosei1"), ".7;.7;.8;.8");
    EXPECT_EQ(*st.value("Settei", "SubPanelHyoji"), "False");
    // The values are read into a second holder. Checking s again would prove nothing, as it
    // already had them before the save.
    const SetteiData r = loadSettei(st, "");
    EXPECT_EQ(r.DfGrid, 910);
    EXPECT_EQ(r.SakuzuGosa, 35.5);
    EXPECT_TRUE(r.FormNameChk);
    EXPECT_FALSE(r.GRIDONCHK);
    EXPECT_EQ(r.XJikumei, 2);
    EXPECT_EQ(r.InsatuFont, "ＭＳ ゴシック");
    // The default 0.7 equals the first two factors, so it is the two 0.8 that show the text itself
    // was read.
    EXPECT_EQ(parseSyokiGosei(r.SyokiGosei1, 0.7), (std::array<double, 4>{0.7, 0.7, 0.8, 0.8}));
    EXPECT_EQ(r.UtinoriKabeTaka[3], 2.75);
    EXPECT_EQ(r.kanamono[3], "羽子板ボルト");
    EXPECT_FALSE(r.SubPanelHyoji);
    EXPECT_EQ(r.TSdataChk2, 1);

    // The start-up keys go to two sections, User for the version text and Settei for the program
    // folder, and this call needs no settings holder.
    writeStartupKeys(st, "/opt/orvane");
    EXPECT_EQ(*st.value("User", "version"), "Ver 1.42");
    EXPECT_EQ(*st.value("Settei", "AppPath"), "/opt/orvane");

    Settei2Data d;
    d.Gijutu[1] = "一級建築士";
    d.Gijutu[15] = "2";
    saveSettei2(d, st);
    // The slot number is written with two digits, so slot 1 is stored under Gijutu01. A key
    // without the zero would not be found again.
    EXPECT_EQ(*st.value("Settei2", "Gijutu01"), "一級建築士");
    EXPECT_EQ(loadSettei2(st).Gijutu[15], "2");
}
