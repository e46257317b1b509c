// The library as an in-process server: its registration under the current user, its class
// factory and the late binding of its members; and the settings store behind them.
#include "ApoyoAddin.h"
#include "addin/ErrorComplemento.h"
#include "addin/Servidor.h"
#include "tests/support/DiscoPequeno.h"
#include "tests/support/lleno/CarpetaLlena.h"

namespace ostrivale {
namespace {

using namespace com;

// The add-in's own key, named by its ProgID, beside those of other add-ins. Registration must
// create it and removal must delete it without touching its neighbours.
const std::string kAddin = std::string(kClaveAddinsAnfitrion) + "\\Ostrivale.Connect";

TEST(Registracion, RegistrarYDesregistrarDejaSoloLoAjeno) {
  // Declared before the store so that it is destroyed after it: the folder must outlive the object
  // whose file lies inside.
  QTemporaryDir dir;
  RegistroArchivo r(dir.filePath(QStringLiteral("r.ini")));
  // Entries of others that must survive.
  r.EscribeDword(std::string(kClaveAddinsAnfitrion) + "\\Otro.Connect", "LoadBehavior", 3);
  // An empty value name addresses the key's default value. This class sits under the same CLSID
  // parent as the add-in's own, so a removal that dropped the parent would lose it.
  r.EscribeTexto("Software\\Classes\\CLSID\\{00000000-1111-2222-3333-444444444444}\\InprocServer32", "",
                 "/otro.so");
  // The user's settings for the add-in itself. They are not part of the registration, so they have
  // to survive its removal.
  r.EscribeTexto(ClaveAjustes("Quelmaris", "Ostrivale"), "Classic", "1");

  ASSERT_EQ(RegistraServidor(r, "/opt/ostrivale/libOstrivaleAddin.so"), HR_OK);
  EXPECT_EQ(r.LeeDword(kAddin, "LoadBehavior"), 3u);
  EXPECT_EQ(r.LeeTexto(kAddin, "FriendlyName"), "Ostrivale");
  EXPECT_EQ(r.LeeTexto(kAddin, "Description"), "Add-In Project Template");
  // The class id is reached through the ProgID, as a client would resolve it, and the value found
  // builds the path of the remaining checks. The assertion guards the dereference that follows.
  const auto clsid = r.LeeTexto("Software\\Classes\\Ostrivale.Connect\\CLSID", "");
  ASSERT_TRUE(clsid);
  EXPECT_EQ(*clsid, TextoGuid(CLSID_Connect));
  const std::string clase = "Software\\Classes\\CLSID\\" + *clsid;
  EXPECT_EQ(r.LeeTexto(clase + "\\InprocServer32", ""), "/opt/ostrivale/libOstrivaleAddin.so");
  EXPECT_EQ(r.LeeTexto(clase + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_EQ(r.LeeTexto(clase + "\\ProgID", ""), "Ostrivale.Connect");
  EXPECT_EQ(r.LeeTexto(clase + "\\TypeLib", ""), TextoGuid(LIBID_Ostrivale));
  EXPECT_EQ(r.LeeTexto(clase + "\\VERSION", ""), "1.0");

  ASSERT_EQ(DesregistraServidor(r), HR_OK);
  // The keys themselves must be gone, not merely emptied, because the host lists its add-ins by
  // subkey.
  EXPECT_FALSE(r.ExisteClave(kAddin));
  EXPECT_FALSE(r.ExisteClave(clase));
  EXPECT_FALSE(r.ExisteClave("Software\\Classes\\Ostrivale.Connect"));
  EXPECT_FALSE(r.ExisteClave("Software\\Classes\\TypeLib\\" + TextoGuid(LIBID_Ostrivale)));
  EXPECT_EQ(r.LeeDword(std::string(kClaveAddinsAnfitrion) + "\\Otro.Connect", "LoadBehavior"), 3u);
  EXPECT_EQ(
      r.LeeTexto("Software\\Classes\\CLSID\\{00000000-1111-2222-3333-444444444444}\\InprocServer32", ""),
      "/otro.so");
  EXPECT_EQ(r.LeeTexto(ClaveAjustes("Quelmaris", "Ostrivale"), "Classic"), "1");
  // Compares the whole list, so a leftover subkey fails the test as surely as a lost one.
  EXPECT_EQ(r.SubClaves(kClaveAddinsAnfitrion), std::vector<std::string>{"Otro.Connect"});
  // A second round trip and a second removal find nothing amiss.
  EXPECT_EQ(RegistraServidor(r, "/x.so"), HR_OK);
  EXPECT_EQ(DesregistraServidor(r), HR_OK);
  EXPECT_EQ(DesregistraServidor(r), HR_OK);
  // An empty library path is refused, since InprocServer32 would have no file to name.
  EXPECT_EQ(RegistraServidor(r, ""), HR_SELFREG_CLASS);
}

// The settings file does not take the registration: the host would find nothing registered, or
// the add-in still there. Registering and unregistering say they failed, and the file stays as it
// was.
TEST(Registracion, UnArchivoQueNoSeEscribeEsUnaFalla) {
  QTemporaryDir dir;
  // Gives an empty array when the file cannot be opened, so a missing file and an empty one look
  // alike. The snapshot taken below is therefore asserted to be non-empty before it is compared.
  auto contenido = [](const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  // The settings folder cannot be made: a file stands where it would go.
  QFile estorbo(dir.filePath(QStringLiteral("estorbo")));
  ASSERT_TRUE(estorbo.open(QIODevice::WriteOnly));
  estorbo.close();
  RegistroArchivo sinCarpeta(dir.filePath(QStringLiteral("estorbo/Ostrivale/r.ini")));
  EXPECT_EQ(RegistraServidor(sinCarpeta, "/opt/ostrivale/libOstrivaleAddin.so"), HR_SELFREG_CLASS);
  // The failed registration must not show through the same store object either, or a later read
  // would report an add-in that never reached the file.
  EXPECT_FALSE(sinCarpeta.ExisteClave(kAddin));

  // Registered while there was room; then the disk fills.
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("lleno")));
  const QString ruta = dir.filePath(QStringLiteral("lleno/r.ini"));
  RegistroArchivo r(ruta);
  // Another program's entry: the removal has bytes to write.
  r.EscribeTexto("Software\\Otro", "Ruta", "/opt/otro");
  ASSERT_EQ(RegistraServidor(r, "/opt/ostrivale/libOstrivaleAddin.so"), HR_OK);
  const QByteArray registrado = contenido(ruta);
  ASSERT_FALSE(registrado.isEmpty());
  {
    // The folder refuses writes until this block closes; the comparison and the successful removal
    // come after it.
    zqv::pruebas::CarpetaLlena lleno(dir.filePath(QStringLiteral("lleno")));
    // The count is shared by the whole class, not kept per object, so only its growth means
    // something. It shows that the two failures below came from refused writes and not from
    // another cause.
    const int antes = zqv::pruebas::CarpetaLlena::Rehusadas();
    EXPECT_EQ(DesregistraServidor(r), HR_SELFREG_CLASS);
    // Uses a different library path on purpose: if part of this attempt got through, the file
    // would differ from the snapshot.
    EXPECT_EQ(RegistraServidor(r, "/otra/libOstrivaleAddin.so"), HR_SELFREG_CLASS);
    EXPECT_GT(zqv::pruebas::CarpetaLlena::Rehusadas(), antes);
  }
  // The host reads the file: every line of the registration is still there.
  EXPECT_EQ(contenido(ruta), registrado);
  // With room again both work.
  EXPECT_EQ(DesregistraServidor(r), HR_OK);
  EXPECT_FALSE(contenido(ruta).contains("LoadBehavior"));
}

// The settings file on a disk with room for only part of it, holding the entries of many other
// programs: registering and removing fail and leave the file byte for byte as it was, never a
// cut file; with room both are whole, every other entry kept.
TEST(Registracion, UnDiscoQueTomaParteDelArchivoLoDejaComoEstaba) {
  zqv::pruebas::DiscoPequeno disco;
  ZQV_SIN_DISCO_PEQUENO(disco);
  const QString ruta = disco.Ruta(QStringLiteral("Ostrivale/RegistroUsuario.ini"));
  auto contenido = [&] {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  RegistroArchivo r(ruta);
  // The 110 writes are bracketed as one set of changes, which must be confirmed before the file is
  // read below.
  r.Comienza_Cambios();
  for (int i = 0; i < 110; ++i)
    r.EscribeTexto("Software\\Otro" + std::to_string(i) + "\\Valores", "Ruta",
                   "/opt/otro/programa/numero/" + std::to_string(i) +
                       "/con/una/ruta/bastante/larga/como/las/de/los/programas/instalados.so");
  r.Confirma_Cambios();
  const QByteArray otros = contenido();
  // The file has to exceed 12288 bytes, because the tests below leave only 4096 free. A complete
  // new copy then cannot fit beside the old one, and the write breaks off partway.
  ASSERT_GT(otros.size(), 3 * 4096);
  // Counts how many of the 110 entries can still be read. The store is a parameter so that one
  // freshly opened on the file can be counted.
  auto entradas = [&](RegistroArchivo& x) {
    int n = 0;
    for (int i = 0; i < 110; ++i)
      n += x.LeeTexto("Software\\Otro" + std::to_string(i) + "\\Valores", "Ruta").has_value();
    return n;
  };
  // Counts the files lying beside the settings file, hidden ones included, less the settings file
  // itself. Zero after a failed write means that no partial copy was left behind.
  auto lados = [&] {
    return QDir(QFileInfo(ruta).absolutePath()).entryList(QDir::Files | QDir::Hidden).size() - 1;
  };

  ASSERT_TRUE(disco.Deja_Libres(4096));
  EXPECT_EQ(RegistraServidor(r, "/opt/ostrivale/libOstrivaleAddin.so"), HR_SELFREG_CLASS);
  EXPECT_EQ(contenido(), otros);
  EXPECT_EQ(lados(), 0);
  disco.Libera();
  ASSERT_EQ(RegistraServidor(r, "/opt/ostrivale/libOstrivaleAddin.so"), HR_OK);
  // A second store opened on the same path reads what reached the disk, not what r may hold in
  // memory.
  RegistroArchivo otro(ruta);
  EXPECT_EQ(entradas(otro), 110);
  EXPECT_EQ(otro.LeeTexto("Software\\Classes\\Ostrivale.Connect", ""), "Ostrivale.Connect");
  EXPECT_EQ(otro.LeeDword(kAddin, "LoadBehavior"), 3u);

  // A new snapshot, this time with the registration in it. Removal makes the contents shorter but
  // must still write them out, so it fails on the full disk too.
  const QByteArray registrado = contenido();
  ASSERT_TRUE(disco.Deja_Libres(4096));
  EXPECT_EQ(DesregistraServidor(r), HR_SELFREG_CLASS);
  EXPECT_EQ(contenido(), registrado);
  EXPECT_EQ(lados(), 0);
  // A single write outside a registration is as whole: it says the disk is full.
  try {
    // 20000 characters cannot fit in the 4096 bytes left. Outside a registration the store reports
    // this by throwing, whereas RegistraServidor and DesregistraServidor turn it into a result
    // code.
    r.EscribeTexto("Software\\Otro0\\Valores", "Ruta", std::string(20000, 'x'));
    ADD_FAILURE() << "la escritura se dio por hecha";
  } catch (const std::exception& e) {
    // Only the start of the message is fixed; what follows it may vary.
    EXPECT_TRUE(
        QString::fromUtf8(e.what()).startsWith(QStringLiteral("No hay espacio suficiente en el disco")))
        << e.what();
  }
  EXPECT_EQ(contenido(), registrado);
  disco.Libera();
  ASSERT_EQ(DesregistraServidor(r), HR_OK);
  // Back to the bytes from before the first registration. Had the refused 20000 characters stayed
  // pending in r, this removal would have written them out and the comparison would fail.
  EXPECT_EQ(contenido(), otros);
}

TEST(RegistroArchivo, GuardaTextosYNumerosSinConfundirlos) {
  QTemporaryDir dir;
  RegistroArchivo r(dir.filePath(QStringLiteral("r.ini")));
  // Only the backslash parts one key from the next. The slash belongs to the name, so the subkeys
  // of Software below are the single "A/B" and not "A".
  r.EscribeTexto("Software\\A/B\\C", "", "por omision");
  // A text that looks like the notation for a number must come back as text, and reading it as a
  // number must give nothing.
  r.EscribeTexto("Software\\A/B\\C", "Hide built-in Tabs", "dword:7");
  // The comma must not split the value into a list.
  r.EscribeTexto("Software\\A/B\\C", "lista", "1, 2");
  r.EscribeDword("Software\\A/B\\C", "n", 7);
  RegistroArchivo otro(r.Archivo());
  EXPECT_EQ(otro.LeeTexto("Software\\A/B\\C", ""), "por omision");
  EXPECT_EQ(otro.LeeTexto("Software\\A/B\\C", "Hide built-in Tabs"), "dword:7");
  // Reading a value as the other type yields no value rather than a conversion; the check on "n"
  // below covers the opposite direction.
  EXPECT_EQ(otro.LeeDword("Software\\A/B\\C", "Hide built-in Tabs"), std::nullopt);
  EXPECT_EQ(otro.LeeTexto("Software\\A/B\\C", "lista"), "1, 2");
  EXPECT_EQ(otro.LeeDword("Software\\A/B\\C", "n"), 7u);
  EXPECT_EQ(otro.LeeTexto("Software\\A/B\\C", "n"), std::nullopt);
  // This key exists only as the parent of another, so it has no default value to return.
  EXPECT_EQ(otro.LeeTexto("Software\\A", ""), std::nullopt);
  EXPECT_EQ(otro.SubClaves("Software"), std::vector<std::string>{"A/B"});
}

TEST(Ajustes, LosTextosSeLeenComoNumerosONoSeLeen) {
  struct Caso {
    const char* texto;
    std::int32_t entero;  // or the error number, in `error`
    // Zero means that the conversion is expected to succeed; any other value is the number the
    // exception must carry.
    int error;
  };
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and .5 gives 0. Text that is not a
  // plain decimal number, including blanks, "inf", "nan" and hexadecimal, fails with 13. A number
  // too large for the result fails with 6: 3000000000 is above 2147483647. 1e-400 is too small for
  // a double and becomes 0.
  const std::vector<Caso> casos = {
      {"1", 1, 0},     {" 2 ", 2, 0},        {"2.5", 2, 0},   {"3.5", 4, 0},    {"-0.5", 0, 0},
      {"+1", 1, 0},    {"1e3", 1000, 0},     {".5", 0, 0},    {"1e-400", 0, 0}, {"", 0, 13},
      {"  ", 0, 13},   {"abc", 0, 13},       {"1x", 0, 13},   {"inf", 0, 13},   {"nan", 0, 13},
      {"0x10", 0, 13}, {"3000000000", 0, 6}, {"1e400", 0, 6},
  };
  for (const Caso& c : casos) {
    try {
      // Both kinds of mismatch are caught. A text that converts when it should fail trips the
      // check on c.error, and one that throws when it should convert reaches the handler, where
      // its number is compared with 0.
      EXPECT_EQ(TextoAEntero(c.texto), c.entero) << "'" << c.texto << "'";
      EXPECT_EQ(c.error, 0) << "'" << c.texto << "' should fail";
    } catch (const ErrorComplemento& e) {
      EXPECT_EQ(e.Numero(), c.error) << "'" << c.texto << "'";
    }
  }
}

TEST(Guid, SuTextoDeRegistroIdaYVuelta) {
  GUID g;
  ASSERT_TRUE(LeeGuid(TextoGuid(CLSID_Connect), &g));
  EXPECT_EQ(g, CLSID_Connect);
  EXPECT_EQ(TextoGuid(IID_IDispatch), "{00020400-0000-0000-C000-000000000046}");
  // The malformed texts are an empty one, bare braces, a last group one digit short, a letter in
  // place of the last hyphen, and a first digit that is not hexadecimal.
  for (const char* malo :
       {"", "{}", "{D403D49E-9CC1-4634-B48C-FC9064D9738}", "{D403D49E-9CC1-4634-B48CZFC9064D9738C}",
        "{G403D49E-9CC1-4634-B48C-FC9064D9738C}"})
    EXPECT_FALSE(LeeGuid(malo, &g)) << malo;
}

TEST_F(ConnectPrueba, LaFabricaCreaUnObjetoConUnaSolaIdentidad) {
  // Taken as a baseline because the fixture may already hold references; only the difference
  // counts. The block below releases its own before the final comparison.
  const long antes = ReferenciasServidor();
  {
    auto fabrica = Crea<FabricaConnect>(modulo);
    void* p = nullptr;
    // Any non-null outer object asks for aggregation, so the factory itself serves as one.
    EXPECT_EQ(fabrica->CreateInstance(reinterpret_cast<IUnknown*>(fabrica.get()), IID_IDTExtensibility2, &p),
              HR_NOAGGREGATION);
    EXPECT_EQ(fabrica->CreateInstance(nullptr, IID_IRibbonUI, &p), HR_NOINTERFACE);
    // COM requires the out pointer to be null after a failed request, so a caller never releases a
    // stale address.
    EXPECT_EQ(p, nullptr);
    ASSERT_EQ(fabrica->CreateInstance(nullptr, IID_IDTExtensibility2, &p), HR_OK);
    // CreateInstance hands over a reference that the caller owns, and Adopta takes it without
    // adding another. The cast from void* must name exactly the interface requested, since each
    // interface may have its own address.
    auto ext = Ref<IDTExtensibility2>::Adopta(static_cast<IDTExtensibility2*>(p));
    auto cinta = Pide<IRibbonExtensibility>(ext.get(), IID_IRibbonExtensibility);
    auto desp = Pide<IDispatch>(cinta.get(), IID_IDispatch);
    // COM identity is defined by IUnknown alone: asked through either interface, the object must
    // give the same pointer. Comparing ext with cinta directly would prove nothing.
    auto u1 = Pide<IUnknown>(ext.get(), IID_IUnknown), u2 = Pide<IUnknown>(cinta.get(), IID_IUnknown);
    ASSERT_TRUE(cinta && desp && u1);
    EXPECT_EQ(u1.get(), u2.get());
    EXPECT_GT(ReferenciasServidor(), antes);

    ASSERT_EQ(ext->OnConnection(app.get(), 1, nullptr, nullptr), HR_OK);
    std::string xml;
    ASSERT_EQ(cinta->GetCustomUI("Microsoft.Access.Database", &xml), HR_OK);
    EXPECT_FALSE(xml.empty());

    // Late binding: an unknown name, a member that fails and one that answers.
    DISPID id = 0;
    EXPECT_EQ(desp->GetIDsOfNames("OnGetContentNothing", &id), HR_UNKNOWNNAME);
    EXPECT_EQ(desp->GetIDsOfNames("ongetvisibleedit", &id), HR_UNKNOWNNAME) << "names are spelled exactly";
    ASSERT_EQ(desp->GetIDsOfNames("OnGetVisibleInsert", &id), HR_OK);
    Variante r;
    std::string error;
    ASSERT_EQ(desp->Invoke(id, DISPATCH_METHOD, {}, &r, &error), HR_OK);
    EXPECT_EQ(std::get<bool>(r.valor), true);
    // With the application refusing, the member's failure must come back as a result code plus a
    // text naming the property that failed, not as a C++ exception crossing the interface.
    // GetCustomUI follows the same rule.
    app->rehusa = true;
    EXPECT_EQ(desp->Invoke(id, DISPATCH_METHOD, {}, &r, &error), HR_EXCEPTION);
    EXPECT_NE(error.find("CurrentObjectType"), std::string::npos);
    EXPECT_EQ(cinta->GetCustomUI("", &xml), HR_EXCEPTION);
    // Restored first, so that the next failure can only come from the ribbon that was never handed
    // over.
    app->rehusa = false;
    ASSERT_EQ(desp->GetIDsOfNames("InvalidateRibbon", &id), HR_OK);
    EXPECT_EQ(desp->Invoke(id, DISPATCH_METHOD, {}, &r, &error), HR_EXCEPTION) << "no ribbon handed over yet";
    // The id is valid, but it belongs to a method, so asking for it as a property finds no member.
    EXPECT_EQ(desp->Invoke(id, DISPATCH_PROPERTYGET, {}, &r, &error), HR_MEMBERNOTFOUND);
    EXPECT_EQ(ext->OnDisconnection(0, nullptr), HR_OK);
  }
  EXPECT_EQ(ReferenciasServidor(), antes) << "every object and factory released";
}

}  // namespace
}  // namespace ostrivale
