// The plain exported functions over the product entity a drawing handle names: the
// product's extended data (values by group, the application name, and key) and the
// handle of the product entity that activates a block reference. Texts come and go as
// wide texts in the ANSI code page's range; a null database means the host's working
// database. Every failure says its reason in one line on the command line (no product
// entity of the handle, no value, a text the code page cannot hold whole).
#pragma once

class AcDbDatabase;

extern "C" {

// The value under group and key in the product's extended data (a value set empty is
// one): 1 with *value on the function's result text, which its next call overwrites.
// 0, *value on the empty text, when the handle names no product entity, the product
// holds no value under group and key, or the value is longer than 500 bytes.
int AeroduxGetExtendedData(AcDbDatabase* database, const wchar_t* handle, const wchar_t* group, const wchar_t* key,
                           const wchar_t** value);
// Stores the value under group and key, replacing a previous one, and removes it. The
// entity is opened for write, so that undo records the change and the drawing counts as
// modified: 0, nothing changed, when it cannot be (no product entity, or the entity is
// open elsewhere), when a text cannot be held whole in the code page (it would be
// stored as question marks) and, to remove, when there is no value.
int AeroduxSetExtendedData(AcDbDatabase* database, const wchar_t* handle, const wchar_t* group, const wchar_t* key,
                           const wchar_t* value);
int AeroduxDeleteExtendedData(AcDbDatabase* database, const wchar_t* handle, const wchar_t* group,
                              const wchar_t* key);

// The handle text of the block activator of the block reference the handle names (the
// activator among its persistent reactors that lies in the reference's space): true
// with *activator on the function's result text; false, *activator on the empty text,
// for any other entity, a reference without one, or an activator with a null handle.
bool AeroduxGetActivatorHandle(AcDbDatabase* database, const wchar_t* handle, const wchar_t** activator);
}
