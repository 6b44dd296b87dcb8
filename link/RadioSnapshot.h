// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// What the radio last reported. Written only by the reply parser; a field
// keeps its value until a reply overwrites it.
struct RadioSnapshot
{
    qint64 aVfoQrg = 0; // Hz
    qint64 bVfoQrg = 0; // Hz
    qint64 aMode = 0;   // mode index; 0 before any reply, not -1
    qint64 bMode = 0;
    bool splitIsOn = false;
    bool kX3isConnected = false;
    // An "OM" reply has come: kX3isConnected tells the radio's model.
    bool modelReported = false;
    // A data mode was reported; its sub-mode comes with the next "DT".
    bool aDataModeIsOn = false;
    bool bDataModeIsOn = false;

    // How many replies of each kind have arrived, whatever their content.
    // A transfer compares them across a wait to tell an answering radio
    // from a silent one.
    quint64 dbReplies = 0;
    quint64 ftReplies = 0;
    quint64 replies = 0;
    // Replies that set the field they report; a transfer copies a field
    // only when its reply came, so a lost or garbled one does not leave the
    // previous memory's value in the record.
    quint64 faReplies = 0;
    quint64 fbReplies = 0;
    quint64 mdReplies = 0;  // VFO A mode
    quint64 mdBReplies = 0; // VFO B mode ("MD$")
    // "?": the radio is busy or refused the command.
    quint64 busyReplies = 0;
};
