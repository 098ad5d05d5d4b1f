#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <string>

namespace numerant {

// A command's --json output as one JSON object; a failure when it is no such object.
inline QJsonObject JsonObjectOf(const std::string& output) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(output), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << output;
  EXPECT_TRUE(document.isObject()) << output;
  return document.object();
}

}  // namespace numerant
