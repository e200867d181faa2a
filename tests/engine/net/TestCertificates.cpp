/*
 * Makes throw-away certificates with OpenSSL for TLS tests. TestAuthority creates a self-signed CA
 * and keeps its key and certificate in memory, so that issue() can sign server certificates with
 * them; each pair is also written as PEM files. Both kinds start from newCertificate, then get
 * issuer, extensions and signature in that order, because the signature covers what was set before
 * it. A failed check throws std::runtime_error. TempDir supplies a directory that lives as long as
 * its object.
 */
#include "TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace tls_test {

namespace {

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("OpenSSL failed: ") + what);
}

void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // Some values are worked out from these certificates: "hash" from the subject's key,
  // "keyid:always" from the issuer's key identifier.
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_nconf_nid(nullptr, &ctx, nid, value);
  check(ext != nullptr, value);
  // The certificate stores its own copy, so `ext` is still ours to free.
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

X509* newCertificate(EVP_PKEY* key, const std::string& commonName, long serial) {
  X509* cert = X509_new();
  // X.509 versions count from zero: 2 means v3, the version that allows extensions.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
  // Valid from an hour ago until a day ahead, which leaves room for clocks that differ a little.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                             -1, 0);
  return cert;
}

void writePem(const std::string& path, X509* cert) {
  FILE* f = std::fopen(path.c_str(), "w");
  check(f != nullptr, "open certificate file");
  // The result is kept until the file is closed, so a failed write does not leave it open when
  // check throws.
  bool written = PEM_write_X509(f, cert) == 1;
  std::fclose(f);
  check(written, "write certificate");
}

void writePem(const std::string& path, EVP_PKEY* key) {
  FILE* f = std::fopen(path.c_str(), "w");
  check(f != nullptr, "open key file");
  bool written = PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
  std::fclose(f);
  check(written, "write key");
}

}  // namespace

TestAuthority::TestAuthority(std::string dir, std::string name) : dir_(std::move(dir)) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  check(key != nullptr, "CA key");
  X509* cert = newCertificate(key, name, serial_++);
  X509_set_issuer_name(cert, X509_get_subject_name(cert));
  addExtension(cert, cert, NID_basic_constraints, "critical,CA:TRUE");
  addExtension(cert, cert, NID_key_usage, "critical,keyCertSign,cRLSign");
  // issue() needs this one: the authority key identifier of each server certificate is taken from
  // it.
  addExtension(cert, cert, NID_subject_key_identifier, "hash");
  check(X509_sign(cert, key, EVP_sha256()) > 0, "sign CA");
  ca_ = {dir_ + "/" + name + "-ca.pem", dir_ + "/" + name + "-ca.key"};
  writePem(ca_.certFile, cert);
  writePem(ca_.keyFile, key);
  caKey_ = key;
  caCert_ = cert;
}

TestAuthority::~TestAuthority() {
  X509_free(static_cast<X509*>(caCert_));
  EVP_PKEY_free(static_cast<EVP_PKEY*>(caKey_));
}

KeyPair TestAuthority::issue(const std::string& fileStem, const std::string& altName) {
  auto* caCert = static_cast<X509*>(caCert_);
  EVP_PKEY* key = EVP_EC_gen("P-256");
  check(key != nullptr, "server key");
  // The CA took serial 1, so issued certificates get 2, 3 and so on, unique under this issuer.
  X509* cert = newCertificate(key, "test server", serial_++);
  X509_set_issuer_name(cert, X509_get_subject_name(caCert));
  addExtension(cert, caCert, NID_basic_constraints, "critical,CA:FALSE");
  addExtension(cert, caCert, NID_key_usage, "critical,digitalSignature");
  addExtension(cert, caCert, NID_ext_key_usage, "serverAuth");
  addExtension(cert, caCert, NID_subject_alt_name, altName.c_str());
  addExtension(cert, caCert, NID_authority_key_identifier, "keyid:always");
  check(X509_sign(cert, static_cast<EVP_PKEY*>(caKey_), EVP_sha256()) > 0, "sign server");
  KeyPair pair{dir_ + "/" + fileStem + ".pem", dir_ + "/" + fileStem + ".key"};
  writePem(pair.certFile, cert);
  writePem(pair.keyFile, key);
  X509_free(cert);
  EVP_PKEY_free(key);
  return pair;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tintaroo-test-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so `pattern` holds the real path afterwards.
  check(mkdtemp(pattern.data()) != nullptr, "temporary directory");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload reports a failure instead of throwing, as an exception leaving a
  // destructor would end the program.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace tls_test
