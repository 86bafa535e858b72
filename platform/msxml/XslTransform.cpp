#include "msxml/XslTransform.h"

#include <libxml/tree.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include "msxml/SafeXml.h"
#include "msxml/comerror.h"

namespace msxml_detail {
namespace {

void Silent(void*, const char*, ...) {}

}  // namespace

_xmlDoc* TransformDocument(_xmlDoc* source, _xmlDoc* stylesheet, HRESULT& hr) {
  InitialiseXml();
  XmlCallGuard guard;
  hr = E_FAIL;
  // The compiler takes over the style-sheet tree and strips it, and xsl:strip-space
  // prunes the source tree: both work on copies, so the callers' nodes stay as they are.
  xmlDocPtr styleCopy = xmlCopyDoc(stylesheet, 1);
  if (!styleCopy) return nullptr;
  xsltStylesheetPtr style = xsltParseStylesheetDoc(styleCopy);
  if (!style || style->errors > 0) {
    if (style) xsltFreeStylesheet(style);
    else xmlFreeDoc(styleCopy);
    return nullptr;
  }
  xmlDocPtr sourceCopy = xmlCopyDoc(source, 1);
  xmlDocPtr result = nullptr;
  if (sourceCopy) {
    if (xsltTransformContextPtr ctxt = xsltNewTransformContext(style, sourceCopy)) {
      xsltSetCtxtSecurityPrefs(xsltGetDefaultSecurityPrefs(), ctxt);
      xsltSetTransformErrorFunc(ctxt, nullptr, Silent);
      result = xsltApplyStylesheetUser(style, sourceCopy, nullptr, nullptr, nullptr, ctxt);
      if (result && ctxt->state != XSLT_STATE_OK) {
        xmlFreeDoc(result);
        result = nullptr;
      }
      xsltFreeTransformContext(ctxt);
    }
    xmlFreeDoc(sourceCopy);
  }
  xsltFreeStylesheet(style);
  if (result) hr = S_OK;
  return result;
}

}  // namespace msxml_detail
